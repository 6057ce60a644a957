#pragma once

#include "ModelFwd.h"

#include <QImage>

// The pictures of the substitution windows' rows.
class Vertretungsbilder {
public:
    // 208 x 21: the periods of an absence's day, each with a bar (red where absent) under the
    // mark of the element's current grid; with `mitKursfarbe` lesson periods take their course
    // colour.
    static QImage fehlBild(const Fehl& fehl, bool mitKursfarbe);
    // 10 x 10: the link dot of a substitution, green with both links, blue when a lesson was
    // brought here, red when this lesson was moved away, nothing without links.
    static QImage vertretungBild(const Vertretung& vertretung);
};
