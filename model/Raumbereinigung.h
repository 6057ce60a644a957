#pragma once

#include "ModelFwd.h"

#include <QString>

// Trims the allowed rooms of every course down to the rooms its lessons of the plan version being
// edited actually stand in. A course without lessons there loses all its allowed rooms, and a room
// used only in other plan versions goes as well: the planner asks for exactly this.
class Raumbereinigung {
public:
    static inline const QString aktionsname = QStringLiteral("Nicht benutzte Räume löschen");

    // One undo step for the whole school (none when nothing was to remove); the number of rooms
    // taken out of courses.
    static int nichtbenutzteRaeumeLoeschen(Schule* schule);
};
