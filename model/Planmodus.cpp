#include "Planmodus.h"

#include "Einstellungen.h"
#include "Records.h"

#include <algorithm>

namespace {
// The occupancy index keeps no version beyond this (such a number is damaged data), so the walk over
// all versions can stop there instead of running for a count read from a broken file.
constexpr int hoechsteWoche = 1000;
} // namespace

Planmodus Planmodus::lies(const Schule* schule)
{
    return Planmodus(Einstellungen::instanz().aktionenGleichzeitig(), schule);
}

Planmodus::Planmodus(bool alleWochen, const Schule* schule) : alleWochen_(alleWochen)
{
    if (!schule)
        return;
    aktuelleWoche_ = schule->aktuelleWoche();
    maximaleWochen_ = std::clamp(schule->maximaleWochen(), 0, hoechsteWoche);
}
