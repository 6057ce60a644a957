#pragma once

#include "ModelFwd.h"
#include "Element.h"

// A subject.
class Fach : public Element {
public:
#define FACH_PROPERTIES(ATTR, ONE, MANY) \
    ATTR(bool, istBereitschaft, setIstBereitschaft, false) \
    ATTR(bool, istStandard, setIstStandard, false) \
    MANY(Lehrer, lehrer, faecher, Nullify) \
    MANY(UV, uvs, faecher, Nullify) \
    MANY(Vertretung, vertretungen, fach, Nullify) \
    MANY(Kurs, kurse, fach, Nullify)

    STORE_RECORD(Fach, Element, FACH_PROPERTIES)
};
