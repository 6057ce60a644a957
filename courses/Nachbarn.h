#pragma once

#include "ModelFwd.h"

#include <QString>

namespace store {
class Record;
}

// Stepping to the next or previous course, element or table of a window (`richtung` +1 or -1),
// wrapping at either end.
namespace nachbarn {

// Through the courses of the window's element by nr (a room: the courses that allow it), or all
// courses of the school without an element. Null for an element of another kind (a course) and for
// a course no longer among the element's.
Kurs* kurs(const Kurs& kurs, const store::Record* element, int richtung);
// Through the elements of the same kind by nr.
Element* element(const Element& element, int richtung);
// Through all distribution tables by nr, subject- and teacher-oriented alike.
UV* tabelle(const UV& uv, int richtung);
// Why a table cannot be shown ("Keine Fächer zur Anzeige vorhanden." …) with its error code
// 100 to 102; code 0 when it can.
struct Tabellenfehler {
    int code = 0;
    QString text;
};
Tabellenfehler tabellenFehler(const UV& uv);

} // namespace nachbarn
