#pragma once

#include "ModelFwd.h"
#include "RecordMacros.h"

// An absence of a teacher, class or room on one date.
class Fehl : public store::Record {
public:
#define FEHL_PROPERTIES(ATTR, ONE, MANY) \
    ATTR(QDate, datum, setDatum, {}) \
    ONE(Planelement, planelement, setPlanelement, fehl, Nullify) \
    ATTR(int, zeit, setZeit, 0xFFFF) \
    ATTR(QString, grund, setGrund, {}) \
    ONE(Schule, schule, setSchule, fehle, Nullify) \
    MANY(Vertretung, vertretungen, fehle, Nullify)

    STORE_RECORD(Fehl, store::Record, FEHL_PROPERTIES)
};
