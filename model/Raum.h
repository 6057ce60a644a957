#pragma once

#include "ModelFwd.h"
#include "Planelement.h"

// A room.
class Raum : public Planelement {
public:
#define RAUM_PROPERTIES(ATTR, ONE, MANY) \
    MANY(Setzung, setzungen, raum, Nullify) \
    MANY(Kurs, kurse, raeume, Nullify) \
    MANY(Kurs, angezeigtInKurs, angezeigterRaum, Nullify) \
    MANY(Sollelement, sollelemente, raum, Nullify) \
    MANY(Vertretung, vertretungen, raum, Nullify)

    STORE_RECORD(Raum, Planelement, RAUM_PROPERTIES)
};
