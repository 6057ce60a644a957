#pragma once

#include "ModelFwd.h"
#include "Planelement.h"

// A plan element with target loads and a home room: teacher or class.
class Sollelement : public Planelement {
public:
#define SOLLELEMENT_PROPERTIES(ATTR, ONE, MANY) \
    ONE(Raum, raum, setRaum, sollelemente, Nullify) \
    MANY(Stunde, sollStunden, sollelement, Cascade)

    STORE_RECORD(Sollelement, Planelement, SOLLELEMENT_PROPERTIES)
};
