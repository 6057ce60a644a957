#pragma once

#include "ModelFwd.h"

#include <QString>

#include <optional>
#include <vector>

// The order of the elements of one kind, their `nr`: renumbering, alphabetical order, moving rows
// by drag and drop, and the duplicate-abbreviation warning. Works on the list as shown (row
// positions), never on the stored numbers, which an imported school may start anywhere.
namespace kuerzelordnung {

// Gives the elements the numbers erste, erste + 1, ... in list order; returns the number after the
// last one given.
int nummeriere(const std::vector<Element*>& elemente, int erste = 0);

// The list ordered by abbreviation, compared by Unicode values (capitals before small letters,
// umlauts after both), equal abbreviations keeping their order.
std::vector<Element*> alphabetisch(std::vector<Element*> elemente);

// Whether dragged rows can be dropped between the rows of a list of `anzahl` rows at `ziel` (0 to
// anzahl): at least one row, each in range and named once.
bool gueltigerZug(const std::vector<int>& zeilen, int ziel, int anzahl);

// The list after moving the rows to the gap before row `ziel`: the moved rows keep their order
// among themselves. None when the move is not valid.
std::optional<std::vector<Element*>> verschoben(const std::vector<Element*>& liste, const std::vector<int>& zeilen,
                                                int ziel);

// The abbreviation to warn about while `getippt` is typed for `bearbeitet`: one that another
// listed element already has, or else one that two other listed elements share; empty for none.
// The element being edited never counts with its stored abbreviation. The warning never forbids.
QString doppeltesKuerzel(const std::vector<Element*>& liste, const QString& getippt, const Element* bearbeitet);

} // namespace kuerzelordnung
