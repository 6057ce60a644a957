#pragma once

#include "ModelFwd.h"
#include "Element.h"

// A coupling: courses taught in parallel.
class Kopplung : public Element {
public:
#define KOPPLUNG_PROPERTIES(ATTR, ONE, MANY) \
    MANY(Kurs, kurse, kopplung, Nullify) \
    ONE(Kurs, angezeigterKurs, setAngezeigterKurs, angezeigtInKopplung, Nullify) \
    MANY(Kombi, kombis, kopplung, Cascade)

    STORE_RECORD(Kopplung, Element, KOPPLUNG_PROPERTIES)
};
