#pragma once

#include "ModelFwd.h"

#include <vector>

// The school's teachers (1), classes (2) or rooms (5) by nr: the columns of an overview and the
// steps of a plan window.
std::vector<Planelement*> planelemente(const Schule* schule, int art);
