/*
 * Brings the window's raw settings into the ranges the layout calculates with, leaving the
 * switches as they are.
 */
#include "Manuellvorgaben.h"

#include "Rastergrenzen.h"

#include <algorithm>
#include <cmath>

namespace {

// NaN has to be caught first, since std::clamp would pass it on.
double zellmass(double wert)
{
    return std::isfinite(wert) ? std::clamp(wert, 0.0, Manuellvorgaben::groessteZelle) : 0.0;
}

} // namespace

Manuellvorgaben Manuellvorgaben::begrenzt(Manuellvorgaben roh)
{
    roh.art = roh.art == 0 || roh.art == 1 ? roh.art : 2;
    roh.planBreite = zellmass(roh.planBreite);
    roh.planHoehe = zellmass(roh.planHoehe);
    roh.tage = rastergrenzen::tage(roh.tage);
    roh.stunden = rastergrenzen::stunden(roh.stunden);
    return roh;
}
