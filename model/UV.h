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

    // Why the table cannot be shown: 100 no subjects, 101 no classes, 102 no teachers, with the
    // message told; code 0 when it can.
    struct Tabellenfehler {
        int code = 0;
        QString text;
    };
    Tabellenfehler tabellenFehler() const;
};
