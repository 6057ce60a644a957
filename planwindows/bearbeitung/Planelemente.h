#pragma once

#include "ModelFwd.h"

#include <unordered_set>
#include <vector>

namespace store {
class ChangeSet;
class Record;
}

// The school's teachers (1), classes (2) or rooms (5) by nr: the columns of an overview and the
// steps of a plan window.
std::vector<Planelement*> planelemente(const Schule* schule, int art);

// Whether a change adds or removes an element of the kind, or renumbers or renames one of those
// shown: the list must then be read again.
bool planelementeGeaendert(const store::ChangeSet& aenderungen, int art, const std::vector<Planelement*>& gezeigt);

// The teachers, classes and rooms whose lessons a change touches (and every changed record
// itself), so that a window redraws only their rows.
std::unordered_set<const store::Record*> betroffenePlanelemente(const store::ChangeSet& aenderungen);
