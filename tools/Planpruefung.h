#pragma once

#include "ModelFwd.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// The items of one run of a check, each examining one thing and appending what it finds, and what
// follows the last item, if anything.
struct Pruefschritte {
    std::vector<std::function<void(QStringList&)>> schritte;
    std::function<void()> abschluss;
};

// One plan check: its number, which a remembered check window keeps; the number of that window
// among the school's remembered windows; its title in the check menu; the lines its result starts
// and ends with when nothing was found; and the check itself, which lays out the run's items.
// A new check is one row in `Planpruefung::arten()` (`Pruefarten.cpp`) and its function beside it.
struct Pruefart {
    int nummer = 0;
    int fensterArt = 0;
    QString titel;
    QString ueberschrift;
    QString schlusszeile;
    Pruefschritte (*pruefe)(Schule* schule) = nullptr;
};

// One run of one of the plan checks, item by item, so that a window can show progress and
// stop between items; what the check does after its items follows the last one (check 1 adds to
// each course the rooms its lessons stand in but that it does not allow, as one undo step).
class Planpruefung {
public:
    // Every check, in the order of the menu; declared with the checks in `Pruefarten.cpp`.
    static const std::vector<Pruefart>& arten();
    // Null for a number no check has.
    static const Pruefart* pruefart(int nummer);

    // A kind no check has checks nothing.
    Planpruefung(Schule* schule, int art);

    int art() const { return art_; }
    // The heading the result starts with, and the line that closes a run that found nothing; empty
    // for a number no check has.
    static QString ueberschrift(int art);
    static QString schlusszeile(int art);

    int anzahl() const { return static_cast<int>(schritte_.schritte.size()); }
    int erledigt() const { return erledigt_; }
    bool fertig() const { return erledigt_ >= anzahl(); }
    bool fehlerGefunden() const { return fehlerGefunden_; }

    // Examines the next item and appends what it finds.
    void naechster(QStringList& zeilen);

private:
    int art_;
    Pruefschritte schritte_;
    int erledigt_ = 0;
    bool fehlerGefunden_ = false;
};
