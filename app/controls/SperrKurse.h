#pragma once

#include "ModelFwd.h"

#include <vector>

namespace store {
class Record;
}

// The courses behind the lesson cells of a blocking matrix, by its owner: a course stands for
// itself; a teacher, class or room for the course of one lesson (any) it has at the cell.
namespace sperrkurse {

// The course whose colour a lesson cell takes: of the plan version being edited.
Kurs* kursFuerFarbe(store::Record* besitzer, int tag, int stunde);
// The courses the context menu of a cell lists: the courses coupled with that course, the
// course itself included; none for a free cell of an element and for any other owner.
std::vector<Kurs*> kurseFuerMenue(store::Record* besitzer, int tag, int stunde);

} // namespace sperrkurse
