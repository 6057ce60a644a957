#pragma once

#include <QString>

class Papiermass;

// Texts made to fit the box they are drawn in, before they are laid out: a text wider than its
// box is cut with "…", and a text of any length costs no more than what the box can show, since
// it is first cut by its length to what could ever be visible (no glyph is narrower than a tenth
// of the line).
namespace textkuerzung {

// One line no wider than `breite`: the text as it is when it fits, else cut with "…" a blank's
// width short of the box's edge, so that it never touches the text beside it.
QString zeile(const QString& text, const Papiermass& mass, double breite);

} // namespace textkuerzung
