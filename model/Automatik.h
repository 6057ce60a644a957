#pragma once

#include "ModelFwd.h"
#include "RecordMacros.h"
#include "Zelle.h"

#include <array>

// A slot-order table: one signed rank per cell of the week grid. The absolute value is the rank in
// which automatic placement tries the cell; a negative entry asks for a double lesson starting there.
class Automatik : public store::Record {
public:
#define AUTOMATIK_PROPERTIES(ATTR, ONE, MANY) \
    ATTR(int, nr, setNr, 1) \
    ATTR(QByteArray, tabelle, setTabelle, {}) \
    ONE(Schule, schule, setSchule, automatik, Nullify)

    STORE_RECORD(Automatik, store::Record, AUTOMATIK_PROPERTIES)

    // The entry of a cell (Zellindex); 0 outside the grid or past the end of a short table.
    int eintrag(int zellIndex) const;
    std::array<int, zelle::anzahl> eintraege() const;
    // Stores one signed byte per cell: ranks run to 112, well within a byte.
    void setzeEintraege(const std::array<int, zelle::anzahl>& eintraege);
};
