/*
 * Declares a reason text and its number as one property list, tied to a school through the inverse
 * `vGrund`.
 */
#pragma once

#include "ModelFwd.h"
#include "RecordMacros.h"

// A predefined absence reason.
class VGrund : public store::Record {
public:
#define VGRUND_PROPERTIES(ATTR, ONE, MANY) \
    ATTR(QString, grund, setGrund, {}) \
    ATTR(int, nr, setNr, 0) \
    ONE(Schule, schule, setSchule, vGrund, Nullify)

    STORE_RECORD(VGrund, store::Record, VGRUND_PROPERTIES)
};
