#pragma once

#include "ModelFwd.h"
#include "Zelle.h"

#include <QString>

#include <array>

// The edits of a slot-order table: two cells exchange their entries with their signs (a link goes
// with its rank), or a link between a period and the next is set or lifted. Each edit stores a
// new table value in the record, so it is saved and undone like every other change.
class Automatiktabelle {
public:
    // The picture name of a cell by the links at its top and bottom edges: "Auto" and, for each
    // edge, W where the grid ends, R for a link, G for none.
    static QString bildName(const std::array<int, zelle::anzahl>& eintraege, int index);

    static void tausche(Automatik* tabelle, int a, int b);
    // The link at the top edge of a cell leads from the cell above; none into the first period and
    // none out of the last.
    static void schalteVerbindung(Automatik* tabelle, int index, bool obereKante);

private:
    static void speichere(Automatik* tabelle, const std::array<int, zelle::anzahl>& eintraege);
};
