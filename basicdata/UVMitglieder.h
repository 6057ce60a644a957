#pragma once

#include "ModelFwd.h"

#include <QString>

#include <vector>

// The members of a teaching-distribution table and whether its table window can open.
namespace uvmitglieder {

enum class Achse { Lehrer, Klassen, Faecher };

// The table's members of one axis by `nr`, and the school's elements offered for it.
std::vector<Element*> mitglieder(const UV& uv, Achse achse);
std::vector<Element*> angebot(const Schule& schule, Achse achse);
// Adds the chosen, then removes the others, as one undo step "Lehrer ändern", "Klassen ändern"
// or "Fächer ändern". No course is touched.
void setze(UV& uv, Achse achse, const std::vector<Element*>& gewaehlt);

// Why the table window cannot open: 100 no subjects, 101 no classes, 102 no teachers (0: it can),
// with the message shown.
struct Fehler {
    int code = 0;
    QString text;
};
Fehler tabellenFehler(const UV& uv);

} // namespace uvmitglieder
