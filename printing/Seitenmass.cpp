/*
 * Counts the whole pieces that fit a length, for lines on a page and for columns alike.
 */
#include "Seitenmass.h"

#include <algorithm>
#include <cmath>

int Seitenmass::zeilenProSeite() const
{
    return passen(druckbereich.height() - obenPunkte(), zeilenHoehe);
}

int Seitenmass::passen(double verfuegbar, double teil)
{
    // Negated so that NaN gives 1 too.
    if (!(teil > 0) || !(verfuegbar > 0))
        return 1;
    // Capped before the cast, since a larger value could overflow int.
    const double n = std::floor(verfuegbar / teil);
    return n >= 1e6 ? 1000000 : std::max(1, static_cast<int>(n));
}
