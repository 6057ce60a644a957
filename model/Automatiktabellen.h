#pragma once

#include "ModelFwd.h"
#include "Zelle.h"

#include <array>

// The four slot-order tables every new school starts with, entries in cell order (Zellindex).
// Tables 1 and 2 spread the first six periods of Monday to Saturday and ask for double lessons in
// periods 1, 3, 5 and 7 to 9; table 3 runs period by period, table 4 day by day.
class Automatiktabellen {
public:
    using Tabelle = std::array<int, zelle::anzahl>;
    static constexpr int anzahl = 4;

    // Table 1 to 4; an empty table (all 0) for any other number.
    static Tabelle eingebaut(int nr);

    // The cells of a stored table by rank, 1 first. A rank that is not one of 1 to 112 or that
    // another cell already holds (a damaged file) puts its cell last, in cell order, so the order
    // is always whole.
    static Tabelle zellenNachRang(const Automatik& tabelle);
    // A damaged table gets the ranks 1 to 112 again in the order above, each cell keeping its
    // link; a sound one is left as it is. True when it changed the table.
    static bool repariere(Automatik& tabelle);

private:
    static Tabelle mitSpaeterenStunden(const std::array<int, 42>& ersteSechs);
};
