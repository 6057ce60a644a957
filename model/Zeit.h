#pragma once

#include "ModelFwd.h"
#include "RecordMacros.h"

// The label of one period in one plan version.
class Zeit : public store::Record {
public:
#define ZEIT_PROPERTIES(ATTR, ONE, MANY) \
    ATTR(int, nr, setNr, 1) \
    ATTR(QString, text, setText, {}) \
    ATTR(int, woche, setWoche, 1) \
    ONE(Schule, schule, setSchule, zeiten, Nullify)

    STORE_RECORD(Zeit, store::Record, ZEIT_PROPERTIES)
};
