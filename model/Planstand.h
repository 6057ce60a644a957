#pragma once

#include "ModelFwd.h"

// What an edit and the rules it asks act on besides their arguments: the plan version being edited
// and whether an edit reaches the course's lessons at the same day and period in every version.
// Built by the caller (from the preferences, in a window) and read once where the edit begins; the
// conflict queries walk the versions it names.
struct Planstand {
    int woche = 1;
    bool gleichzeitig = false;
    // The number of plan versions, within the range an index can hold.
    int maximaleWochen = 1;

    // The occupancy index keeps no version beyond this; a larger count is damaged data.
    static constexpr int hoechsteWoche = 1000;

    // The school's version being edited and version count, with the switch as given.
    static Planstand von(const Schule* schule, bool gleichzeitig);
};
