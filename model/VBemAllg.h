/*
 * Declares a remark text with its date as one property list, tied to a school through the inverse
 * `vBemAllg`.
 */
#pragma once

#include "ModelFwd.h"
#include "RecordMacros.h"

// The general remark of one date.
class VBemAllg : public store::Record {
public:
#define VBEMALLG_PROPERTIES(ATTR, ONE, MANY) \
    ATTR(QString, bemerkung, setBemerkung, {}) \
    ATTR(QDate, datum, setDatum, {}) \
    ONE(Schule, schule, setSchule, vBemAllg, Nullify)

    STORE_RECORD(VBemAllg, store::Record, VBEMALLG_PROPERTIES)
};
