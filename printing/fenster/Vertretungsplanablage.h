#pragma once

#include "Praeferenz.h"
#include "Vertretungsplaneinstellung.h"

// The four configurations of the daily substitution plan as the preferences keep them, and which
// of them are chosen for printing; read each time a plan is printed or published.
class Vertretungsplanablage {
public:
    // A key never written reads as 0: box off, first row of a choice.
    static Vertretungsplaneinstellung lies(int nr);
    // Writes every key in the sheet's order; false when the file could not be written.
    static bool speichere(const Vertretungsplaneinstellung& einstellung);

    // Whether configuration n is chosen for printing, and the preference that keeps it.
    static bool gewaehlt(int nr);
    static const FlagSchluessel& wahl(int nr);
};
