#pragma once

#include "ModelFwd.h"
#include "RecordMacros.h"

// One coupling placed in a cell of the coupling-combination grid.
class Kombi : public store::Record {
public:
#define KOMBI_PROPERTIES(ATTR, ONE, MANY) \
    ATTR(int, zeile, setZeile, 0) \
    ATTR(int, spalte, setSpalte, 0) \
    ATTR(bool, fixiert, setFixiert, false) \
    ONE(Kopplung, kopplung, setKopplung, kombis, Nullify) \
    ONE(Schule, schule, setSchule, kombis, Nullify)

    STORE_RECORD(Kombi, store::Record, KOMBI_PROPERTIES)
};
