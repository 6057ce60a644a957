#pragma once

#include "ModelFwd.h"
#include "NachNr.h"
#include "Records.h"
#include "Zellzeichner.h"

#include <QString>

#include <functional>
#include <vector>

// The parts every timetable print builds its cells from, while it takes its snapshot.
namespace druckzellen {

// The rules the prints share for an occupied cell.
struct Regeln {
    bool mitFarbe = false;
    bool koFett = false;
    bool mehrereFett = false;
    bool mitSperrung = false;
};

// The lesson an occupied cell shows (the first by number), or null: a cell whose grid says
// occupied but whose lessons lie in another version is then drawn free.
const Setzung* eineSetzung(const Planelement& element, int tag, int stunde);
// The course's colour as its plan cells show it on screen, laid on white paper.
QColor kursFarbe(const Kurs& kurs);
// Course colour and bold type of a lesson's cell, no lines yet.
Druckzelle besetzt(const Setzung& setzung, const Regeln& regeln);
// A free cell: grey where the element blocks it and blocks are printed.
Druckzelle frei(const Planelement& element, int tag, int stunde, const Regeln& regeln);
// The fields side by side on one line, or one line each spanning the cell; a lone "*" without fields.
void setzeFelder(Druckzelle& zelle, const std::vector<Druckfeld>& felder, bool untereinander);
// The cell of an element: free (grey where blocked) or the shown lesson with the fields `felder`
// names for it, laid out by `setzeFelder`.
Druckzelle zelle(const Planelement& element, int tag, int stunde, const Regeln& regeln, bool untereinander,
                 const std::function<std::vector<Druckfeld>(const Setzung&)>& felder);
// The abbreviation, empty for no element.
QString kuerzel(const Element* element);

// A plan's title: "Lehrerplan" (art 1), "Klassenplan" (2) or "Raumplan" and what follows it.
QString planTitel(int art, const Planelement& e);
// A day of the week as the prints head it ("Mo" … "So"); empty for a number that names none.
QString tagKuerzel(int tag);
// What the titles of a teacher's prints name after their first word: abbreviation, info, home
// room and the class the teacher leads (first class teacher before second); a class's:
// abbreviation, info, home room and its two class teachers.
QString lehrerAngaben(const Lehrer& lehrer);
// The abbreviation of the first of the elements by number, empty for none.
template <class Menge>
QString ersterNachNr(const Menge& menge)
{
    for (const Element* e : nachNr(menge))
        return e->kuerzel();
    return {};
}
QString klassenAngaben(const Klasse& klasse);

} // namespace druckzellen
