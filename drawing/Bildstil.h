#pragma once

#include "ModelFwd.h"

#include <QFont>

// The look of the small pictures of tables and column heads, given by the caller: the school's
// plan font, the height of its text line and the width of a value column, in whole points.
struct Bildstil {
    QFont schrift;
    int zeilenHoehe = 0;
    int wertBreite = 0;

    // The measures of the school `schule` for its plan font `schrift`.
    static Bildstil fuer(const Schule* schule, const QFont& schrift);
};
