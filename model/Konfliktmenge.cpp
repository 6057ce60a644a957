/*
 * Collects conflicts in a plain vector and rejects duplicates by a linear search on insertion. The
 * order of insertion therefore decides which kind an element keeps.
 */
#include "Konfliktmenge.h"

#include <algorithm>

bool Konfliktmenge::fuegeHinzu(const Konflikt& konflikt, bool jeWoche)
{
    const bool schonDa = std::any_of(konflikte_.begin(), konflikte_.end(), [&](const Konflikt& k) {
        // Elements are compared by address and the kind is ignored: a lesson held as kind 0 is not
        // added again as kind 2.
        return k.element() == konflikt.element() && (!jeWoche || k.woche() == konflikt.woche());
    });
    if (schonDa)
        return false;
    konflikte_.push_back(konflikt);
    return true;
}

bool Konfliktmenge::enthaelt(const store::Record* element, std::int64_t woche) const
{
    return std::any_of(konflikte_.begin(), konflikte_.end(),
                       [&](const Konflikt& k) { return k.element() == element && k.woche() == woche; });
}

bool Konfliktmenge::enthaeltStarken() const
{
    return std::any_of(konflikte_.begin(), konflikte_.end(), [](const Konflikt& k) { return k.istStark(); });
}

std::vector<Konflikt> Konfliktmenge::nachArt() const
{
    std::vector<Konflikt> result = konflikte_;
    // Sorts a copy, so the held order stays as found; the stable sort keeps that order among equal
    // kinds.
    std::stable_sort(result.begin(), result.end(),
                     [](const Konflikt& a, const Konflikt& b) { return a.kArt() < b.kArt(); });
    return result;
}
