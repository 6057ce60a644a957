/*
 * Builds a plan state from a school; without a school it stays at version 1 of 1.
 */
#include "Planstand.h"

#include "Records.h"

#include <algorithm>

Planstand Planstand::von(const Schule* schule, bool gleichzeitig)
{
    Planstand stand;
    stand.gleichzeitig = gleichzeitig;
    if (schule) {
        stand.woche = schule->aktuelleWoche();
        // A count of 0 becomes 1, and 5000 becomes 1000.
        stand.maximaleWochen = std::clamp(schule->maximaleWochen(), 1, hoechsteWoche);
    }
    return stand;
}
