#pragma once

#include "ModelFwd.h"
#include "RecordMacros.h"

// A slot-order table: one signed rank per cell of the week grid.
class Automatik : public store::Record {
public:
#define AUTOMATIK_PROPERTIES(ATTR, ONE, MANY) \
    ATTR(int, nr, setNr, 1) \
    ATTR(QByteArray, tabelle, setTabelle, {}) \
    ONE(Schule, schule, setSchule, automatik, Nullify)

    STORE_RECORD(Automatik, store::Record, AUTOMATIK_PROPERTIES)
};
