#pragma once

#include "ModelFwd.h"

#include <vector>

// The orders of a day's substitutions, by the columns of the day window (the kinds stored in
// "vSortArt"), and stepping through them.
class Vertretungsordnung {
public:
    // Kind 0 period, 1 absent teacher, 2 class, 3 subject, 4 coupling, 5 absent room, 6 substitute,
    // 7 substitute subject, 8 substitute room: the kind's key in the given direction, then the
    // subject (kind 0) or the period (every other kind) ascending. Below 0 as 0; above 8 by period.
    static void ordne(std::vector<Vertretung*>& liste, int art, bool aufsteigend = true);

    // The next (`schritt` 1) or previous (-1) valid entry after `von`, going round once; null when
    // `von` is not listed, the list holds fewer than two entries, or none is valid. It may come
    // back to `von` itself.
    static Vertretung* naechste(const std::vector<Vertretung*>& liste, const Vertretung* von, int schritt);
};
