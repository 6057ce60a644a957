#pragma once

#include "ModelFwd.h"
#include "Element.h"

// A teaching-distribution table, by subjects and classes or by teachers and classes.
class UV : public Element {
public:
#define UV_PROPERTIES(ATTR, ONE, MANY) \
    ATTR(bool, fachorientiert, setFachorientiert, true) \
    MANY(Fach, faecher, uvs, Nullify) \
    MANY(Klasse, klassen, uvs, Nullify) \
    MANY(Lehrer, lehrer, uvs, Nullify)

    STORE_RECORD(UV, Element, UV_PROPERTIES)

    // Rows of the printed table: per class (subject-oriented) or per teacher, as many as its
    // largest cell holds courses, at least one per cell.
    int zeilenZahl() const;
};
