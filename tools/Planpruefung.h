#pragma once

#include "ModelFwd.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <utility>
#include <vector>

class Planpruefung;

// One plan check: its number, which a remembered check window keeps; the number of that window
// among the school's remembered windows; its title in the check menu; the lines its result starts
// and ends with when nothing was found; and the check itself, which queues the run's items.
// A new check is one row in `Planpruefung::arten()` and its function.
struct Pruefart {
    int nummer = 0;
    int fensterArt = 0;
    QString titel;
    QString ueberschrift;
    QString schlusszeile;
    void (Planpruefung::*pruefe)() = nullptr;
};

// One run of one of the plan checks, item by item, so that a window can show progress and
// stop between items. Check 1 also adds to each course the rooms its lessons stand in but that it
// does not allow; that repair is one undo step after the last item.
class Planpruefung {
public:
    // Every check, in the order of the menu.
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

    int anzahl() const { return static_cast<int>(schritte_.size()); }
    int erledigt() const { return erledigt_; }
    bool fertig() const { return erledigt_ >= anzahl(); }
    bool fehlerGefunden() const { return fehlerGefunden_; }

    // Examines the next item and appends what it finds.
    void naechster(QStringList& zeilen);

private:
    using Schritt = std::function<void(QStringList&)>;

    void konsistenz();
    void doppelteLehrerInKopplungen();
    void bruecken();
    void fehlendeRaeume();
    void verschiedeneRaeume();
    void fehlendeStunden();
    void einzelstunden();
    void jeVersion(const std::function<QString(const Kurs*, int woche)>& befund);
    void ergaenzeRaeume();

    Schule* schule_;
    int art_;
    std::vector<Schritt> schritte_;
    int erledigt_ = 0;
    bool fehlerGefunden_ = false;
    std::vector<std::pair<Kurs*, Raum*>> raumErgaenzungen_;
};
