#pragma once

#include "Konflikt.h"

#include <vector>

// The answer of a conflict query: at most one conflict per thing in the way (and per plan version,
// when every version is tested), in the order found. The first test that meets a lesson, course or
// element fixes its kind, so conflicts already held win over new ones.
class Konfliktmenge {
public:
    using const_iterator = std::vector<Konflikt>::const_iterator;

    // Adds the conflict unless one about the same element is held; with `jeWoche` only one about
    // the same element in the same version counts. False when nothing was added.
    bool fuegeHinzu(const Konflikt& konflikt, bool jeWoche);
    bool enthaelt(const store::Record* element, std::int64_t woche) const;

    // Any conflict that refuses the placement (kind above 3).
    bool enthaeltStarken() const;
    // Sorted by kind, as the sheets and the conflict glyphs show them; equal kinds in the order found.
    std::vector<Konflikt> nachArt() const;

    bool empty() const { return konflikte_.empty(); }
    std::size_t size() const { return konflikte_.size(); }
    const_iterator begin() const { return konflikte_.begin(); }
    const_iterator end() const { return konflikte_.end(); }

private:
    std::vector<Konflikt> konflikte_;
};
