/*
 * Turns a drag along the strip into a new mask: `druck` must come first, as `loslassen` works from
 * the period and mask it kept.
 */
#include "Fehlzeiten.h"

#include <algorithm>
#include <utility>

int Fehlzeiten::stundeBei(double x)
{
    // x = 3 gives period 1 and x = 27 period 2.
    return std::clamp(static_cast<int>((x - rand) / breite) + 1, 1, stunden);
}

int Fehlzeiten::lies(int gespeichert)
{
    // -32768 becomes 32768, period 1 alone.
    return gespeichert < 0 ? gespeichert + 65536 : gespeichert;
}

int Fehlzeiten::mitStunde(int maske, int stunde, bool an)
{
    const int bit = 1 << (stunden - stunde);
    return an ? maske | bit : maske & ~bit;
}

void Fehlzeiten::druck(double x, int maske)
{
    startStunde_ = stundeBei(x);
    maske_ = lies(maske);
}

int Fehlzeiten::loslassen(double x)
{
    // Sorted, so that a drag to the left works too.
    const auto [von, bis] = std::minmax({startStunde_, stundeBei(x)});
    // Read before `startStunde_` is moved to the range's left end, since `startGesetzt` depends on
    // it.
    const bool neu = !startGesetzt();
    int maske = maske_;
    for (int p = von; p <= bis; ++p)
        maske = mitStunde(maske, p, neu);
    startStunde_ = von;
    return maske;
}
