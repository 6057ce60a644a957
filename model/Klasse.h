#pragma once

#include "ModelFwd.h"
#include "Sollelement.h"

// A class.
class Klasse : public Sollelement {
public:
#define KLASSE_PROPERTIES(ATTR, ONE, MANY) \
    ATTR(bool, kopplungenDoppelt, setKopplungenDoppelt, false) \
    ONE(Lehrer, klassenlehrer1, setKlassenlehrer1, klasse1, Nullify) \
    ONE(Lehrer, klassenlehrer2, setKlassenlehrer2, klasse2, Nullify) \
    MANY(UV, uvs, klassen, Nullify) \
    MANY(Kurs, kurse, klassen, Nullify) \
    MANY(Kurs, angezeigtInKurs, angezeigteKlasse, Nullify)

    STORE_RECORD(Klasse, Sollelement, KLASSE_PROPERTIES)
};
