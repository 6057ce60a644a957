#pragma once

#include "ModelFwd.h"
#include "Planstand.h"

#include <vector>

// Steps that several plan edits share.
namespace aktionshilfen {

// The lesson and, with `gleichzeitig`, its course's lessons at the same slot in every version.
std::vector<Setzung*> mitKopien(Setzung* setzung, bool gleichzeitig);

// A new lesson of the course in that version and slot, with the room (or none); it frees the
// course's teachers and its room from the substitutions at that slot.
Setzung* neueSetzung(Kurs& kurs, int woche, int tag, int stunde, Raum* raum);

// The lesson goes to the slot and frees its course's teachers and its room from substitutions
// there.
void bewege(Setzung& setzung, int tag, int stunde);

// The lessons of every course of the lesson's coupling at the slot: of every version with
// `gleichzeitig`, else of the lesson's own version.
std::vector<Setzung*> gekoppelte(const Setzung& setzung, int tag, int stunde, bool gleichzeitig);

} // namespace aktionshilfen
