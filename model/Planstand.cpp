#include "Planstand.h"

#include "Records.h"

#include <algorithm>

namespace {
// The occupancy index keeps no version beyond this; a larger count is damaged data.
constexpr int hoechsteWoche = 1000;
} // namespace

Planstand Planstand::von(const Schule* schule, bool gleichzeitig)
{
    Planstand stand;
    stand.gleichzeitig = gleichzeitig;
    if (schule) {
        stand.woche = schule->aktuelleWoche();
        stand.maximaleWochen = std::clamp(schule->maximaleWochen(), 1, hoechsteWoche);
    }
    return stand;
}
