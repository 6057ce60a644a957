#pragma once

#include "ModelFwd.h"

#include <QDate>

#include <vector>

// Turns one absence, period by period, into the substitutions of the lessons the absent element
// has then in the plan version in force at its date, and takes them back. A teacher's or room's
// absence makes or updates one record per lesson; a class's absence makes none but invalidates
// the records of lessons whose classes are now all away and moves the course teachers' counters.
//
// Whether the lessons of a class have all their classes away is judged before and after this
// absence covers the period, whatever its mask holds yet: callers write or clear the period's bit
// before or after the call, and the counters must come back to where they were either way.
class Vertretungsgenerator {
public:
    explicit Vertretungsgenerator(Fehl* fehl);

    // The absent teacher or room stops giving the substitutions it is entered on then.
    void gibVertretungenAb(int stunde);
    void erzeuge(int stunde);
    void entferne(int stunde);

private:
    // The element's lessons at the date's weekday and the period, in `nr` order.
    std::vector<Setzung*> setzungen(int stunde) const;
    // The school's substitutions of the date whose lesson lies in the period.
    std::vector<Vertretung*> vertretungen(int stunde) const;

    void erzeugeFuerKlasse(const std::vector<Setzung*>& setzungen, int stunde);
    void erzeugeFuerLehrer(const std::vector<Setzung*>& setzungen, int stunde);
    void erzeugeFuerRaum(const std::vector<Setzung*>& setzungen, int stunde);
    void entferneFuerKlasse(const std::vector<Setzung*>& setzungen, int stunde);
    void entferneFuerLehrerOderRaum(int stunde);
    // With "vKeinTeam", a lesson of several teachers needs all of them away to need a substitute.
    bool teamVollstaendigAbwesend(const Setzung* setzung) const;
    Vertretung* neueVertretung(Setzung* setzung);

    Fehl* fehl_;
    Planelement* element_;
    Schule* schule_;
    QDate datum_;
    // Team teachers are not substitutes for one another: a team lesson needs a record only when the
    // whole team is absent.
    bool keinTeam_ = false;
};
