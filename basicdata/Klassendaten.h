#pragma once

#include "ModelFwd.h"

#include <vector>

// The edits of the class window that touch more than one field, each one undo step.
namespace klassendaten {

// Class teacher 1 or 2; null for "ohne". Named even when the teacher stays the same.
void setzeKlassenlehrer(Klasse& klasse, int welcher, Lehrer* lehrer);
// "neuer Kurs": a course with the school's defaults for the class and its home room.
Kurs* neuerKurs(Klasse& klasse);
// "Kurse löschen": the courses with all their lessons; a course shared with other classes goes
// for them as well, as the class window says.
void loescheKurse(Klasse& klasse, const std::vector<Kurs*>& kurse);

} // namespace klassendaten
