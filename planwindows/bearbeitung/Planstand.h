#pragma once

#include "ModelFwd.h"

// What an edit acts on besides its arguments: the plan version being edited and whether an edit
// reaches the course's lessons at the same day and period in every version ("aktionenGleichzeitig").
// Passed by the caller, read once where the edit begins.
struct Planstand {
    int woche = 1;
    bool gleichzeitig = false;
    // The number of plan versions, within the range an index can hold.
    int maximaleWochen = 1;

    // The school's version being edited and version count, with the switch as given.
    static Planstand von(const Schule* schule, bool gleichzeitig);
};
