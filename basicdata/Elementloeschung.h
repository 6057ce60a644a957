#pragma once

#include "ModelFwd.h"

#include <functional>
#include <vector>

// Deleting elements in the abbreviation management. An element first loses its placed lessons
// in every plan version: a teacher's or class's those of its courses, a subject's or coupling's
// those of its courses, a room's those held in it. Only then is it deleted, so that no lesson,
// substitution or grid is left pointing to it and the occupancy of every version is right at
// once. The courses themselves stay.
namespace elementloeschung {

// The answer to "Zu … gibt es schon gesetzte Stunden in den Plänen." for one element.
enum class Antwort { Nein = 0, Ja = 1, AlleLoeschen = -1 };
using Frage = std::function<Antwort(const Element&)>;

// Whether deleting the element takes lessons out of the plans.
bool hatGesetzteStunden(const Element& element);
// Deletes the element's placed lessons of every version, then the element (inside the caller's action).
void loesche(Element& element);

// Deletes the chosen elements of the school's kind `zeile` in the order given: one with placed
// lessons only after "Ja", every one after an "Alle löschen". All questions come first; then one
// undo step "Kürzel löschen" deletes and renumbers the kind from 0. Returns how many were deleted.
int loescheAuswahl(Schule& schule, int zeile, const std::vector<Element*>& auswahl, const Frage& frage);

} // namespace elementloeschung
