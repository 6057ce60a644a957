#pragma once

#include "ModelFwd.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <utility>
#include <vector>

// One run of one of the seven plan checks, item by item, so that a window can show progress and
// stop between items. Check 1 also adds to each course the rooms its lessons stand in but that it
// does not allow; that repair is one undo step after the last item.
class Planpruefung {
public:
    static constexpr int anzahlArten = 7;

    // A kind outside 1 to 7 checks nothing.
    Planpruefung(Schule* schule, int art);

    int art() const { return art_; }
    // The heading the result starts with, and the line that closes a run that found nothing.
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
    void ergaenzeRaeume();

    Schule* schule_;
    int art_;
    std::vector<Schritt> schritte_;
    int erledigt_ = 0;
    bool fehlerGefunden_ = false;
    std::vector<std::pair<Kurs*, Raum*>> raumErgaenzungen_;
};
