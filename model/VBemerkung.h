/*
 * Declares a remark text and its number as one property list, tied to a school through the inverse
 * `vBemerkung`.
 */
#pragma once

#include "ModelFwd.h"
#include "RecordMacros.h"

// A predefined substitution remark.
class VBemerkung : public store::Record {
public:
#define VBEMERKUNG_PROPERTIES(ATTR, ONE, MANY) \
    ATTR(QString, bemerkung, setBemerkung, {}) \
    ATTR(int, nr, setNr, 0) \
    ONE(Schule, schule, setSchule, vBemerkung, Nullify)

    STORE_RECORD(VBemerkung, store::Record, VBEMERKUNG_PROPERTIES)
};
