#pragma once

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

private:
    static Tabelle mitSpaeterenStunden(const std::array<int, 42>& ersteSechs);
};
