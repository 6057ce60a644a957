#pragma once

#include <algorithm>
#include <vector>

// Per-version records (grids, numbers, period texts) ordered by plan version. Where a lookup takes
// "any one" of several records of one version (damaged data), it takes the oldest, so that the same
// school always gives the same answer.
template <class Range>
auto nachWoche(const Range& records)
{
    std::vector<std::remove_cvref_t<decltype(*std::begin(records))>> result(std::begin(records), std::end(records));
    std::sort(result.begin(), result.end(), [](const auto* a, const auto* b) {
        return a->woche() != b->woche() ? a->woche() < b->woche() : a->id() < b->id();
    });
    return result;
}

// The oldest record of the given version, or null.
template <class Range>
auto ersteInWoche(const Range& records, int woche)
{
    std::remove_cvref_t<decltype(*std::begin(records))> result = nullptr;
    for (auto* r : records)
        if (r->woche() == woche && (!result || r->id() < result->id()))
            result = r;
    return result;
}
