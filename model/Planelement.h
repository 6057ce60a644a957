#pragma once

#include "ModelFwd.h"
#include "Element.h"

// An element with a timetable: teacher, class or room.
class Planelement : public Element {
public:
#define PLANELEMENT_PROPERTIES(ATTR, ONE, MANY) \
    ATTR(QDateTime, letzteAenderung, setLetzteAenderung, {}) \
    MANY(Sperrung, sperrung, planelement, Cascade) \
    MANY(Fehl, fehl, planelement, Cascade)

    STORE_RECORD(Planelement, Element, PLANELEMENT_PROPERTIES)
};
