#pragma once

#include "ModelFwd.h"

#include <vector>

// The lessons a window puts into one slot of its grid, and the one the slot shows.
struct Gitterzelle {
    std::vector<Setzung*> setzungen;

    // None for an empty slot; of several, one of a coupling's shown course where the slot holds
    // one, else the first. Chosen anew at every call, so a new shown course shows at once.
    Setzung* angezeigte() const;
};
