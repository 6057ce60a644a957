#pragma once

#include "ModelFwd.h"

namespace store {
class Context;
}

// Edits of a slot-order table. Each keeps the ranks 1 to 112, each once, and is one undo step
// "Automatiktabelle ändern".
class Automatiktabelle {
public:
    // Exchanges two entries, each with its sign, so that a double-lesson link travels with its rank.
    // False, and nothing changed, for the same cell or one outside the grid.
    static bool tausche(store::Context& context, Automatik& tabelle, int von, int nach);

    // Switches the double-lesson link at the upper edge (the entry of the cell above) or the lower
    // edge (the cell's own entry) of a cell. No link leads into period 1 or out of period 16: such
    // a click changes nothing and answers false.
    static bool schalteVerbindung(store::Context& context, Automatik& tabelle, int zelle, bool oben);
};
