#pragma once

#include "ModelFwd.h"
#include "Regeln.h"

#include <vector>

namespace store {
class Context;
}

// Which defaults go into the chosen courses (the nine check boxes of the courses pane).
struct Kursfelder {
    bool stunden = false;
    bool faktor = false;
    bool stundenProTag = false;
    bool einzelstunden = false;
    bool tabelle = false;
    bool sperrung = false;
    bool zaehlen = false;
    bool verplanen = false;
    bool farbe = false;

    bool irgendeins() const
    {
        return stunden || faktor || stundenProTag || einzelstunden || tabelle || sperrung || zaehlen || verplanen ||
               farbe;
    }
};

// Copies the school's defaults into existing teachers, classes, rooms and courses. Only the plan
// version being edited changes.
class Vorgabenkopie {
public:
    // Target load (teachers and classes only) and template grid: one undo step "Kopieren in
    // Grunddaten"; with no element or nothing to copy, no step at all. An element's own blocks
    // give way to the template's, its lessons stay.
    static void inElemente(store::Context& context, const Schule& schule, const std::vector<Planelement*>& elemente,
                           bool mitSoll, bool mitSperrung);

    // One undo step "Kopieren in Kurse", named also when no course is chosen.
    static void inKurse(store::Context& context, const Schule& schule, const std::vector<Kurs*>& kurse,
                        const Kursfelder& felder, const Kursvorgaben& vorgaben);

private:
    static void inKurs(Kurs& kurs, const Schule& schule, const Kursfelder& felder, const Kursvorgaben& vorgaben);
};
