#pragma once

#include "ModelFwd.h"

#include <functional>
#include <vector>

// The subjects a teacher teaches, as chosen in the subject chooser of the teacher window.
namespace faecherwahl {

// Asked once when subjects with placed lessons of the teacher are taken away: true ("Ja") deletes
// those lessons in every version and takes the subjects away too, false keeps them.
using Frage = std::function<bool(const std::vector<Fach*>& gesetzt)>;

// Adds the new subjects and takes away the others as one undo step "Fächer ändern"; a subject in
// which the teacher has placed lessons goes only after "Ja". Courses are never deleted.
void aendere(Lehrer& lehrer, const std::vector<Fach*>& gewaehlt, const Frage& frage);

} // namespace faecherwahl
