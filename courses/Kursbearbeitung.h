#pragma once

#include "ModelFwd.h"

#include <QString>

#include <vector>

namespace store {
class Record;
}

// Every edit of a course that the course window, the course lists and the distribution tables
// make: each is one undoable action under its German name. Where the planner first agrees to
// remove a course's lessons from the plans, that is a step of its own (loescheAlleSetzungen).
namespace kursbearbeitung {

// The weekly lessons of the version being edited. With `gleichzeitig` every version gets `n`, but
// never fewer than it has placed, unless the course is not to be placed.
void setzeStundenzahl(Kurs& kurs, int n, bool gleichzeitig);

// The members are replaced by the chosen ones (a shown member that left is replaced by the model).
void setzeLehrer(Kurs& kurs, const std::vector<Lehrer*>& lehrer);
void setzeKlassen(Kurs& kurs, const std::vector<Klasse*>& klassen);
// With `gesetzteBehalten` the rooms used by lessons of the version being edited stay allowed even
// when they were not chosen.
void setzeRaeume(Kurs& kurs, const std::vector<Raum*>& raeume, bool gesetzteBehalten);
// False, and no step, when it is already the course's subject.
bool setzeFach(Kurs& kurs, Fach* fach);
void setzeKopplung(Kurs& kurs, Kopplung* kopplung);

// What the choosers offer: a course with a subject chooses among the subject's teachers (so that
// confirming drops a teacher who does not teach it), a course with teachers among its shown
// teacher's subjects; otherwise all of the school's, by nr.
std::vector<Lehrer*> lehrerAngebot(const Kurs& kurs);
std::vector<Fach*> fachAngebot(const Kurs& kurs);

// "Lehrer A B doppelt in Kopplung K." when a teacher of the course's coupling teaches in more
// than one of its courses; empty otherwise.
QString doppelteLehrerWarnung(const Kurs& kurs);

// A new course linked to the element (none for null), "Neuer Kurs".
Kurs* neuerKurs(Schule& schule, store::Record* element);
// Each with all its lessons, "Kurs löschen" (or the given name).
void entferneKurse(Schule& schule, const std::vector<Kurs*>& kurse,
                   const QString& name = QStringLiteral("Kurs löschen"));
// Lessons of the version being edited only.
void loescheAktuelleSetzungen(const std::vector<Kurs*>& kurse, const QString& name);
void loescheAlleSetzungen(const std::vector<Kurs*>& kurse, const QString& name);
// Copies without lessons, numbered after all courses, "Kopierten Kurs einsetzen".
std::vector<Kurs*> fuegeKopienEin(Schule& schule, const std::vector<Kurs*>& vorlagen);
// Gives the courses the numbers 1, 2, 3 … in the given order.
void nummeriere(const std::vector<Kurs*>& kurse);

// Fields edited in place in the course lists and the course window.
void setzeInfo(Kurs& kurs, const QString& info);
void setzeFarbe(Kurs& kurs, const QString& farbe);
enum class Kursangabe { Faktor, StundenProTag, Einzelstunden, Tabelle, NichtVerplanen, NichtZaehlenLehrer, NichtZaehlenKlasse };
void setzeAngabe(Kurs& kurs, Kursangabe angabe, int wert);
int angabe(const Kurs& kurs, Kursangabe angabe);
// The teacher, class or room shown for the course in lists; one of its own.
void zeige(Kurs& kurs, Element* element);

// Dragging one course's teachers, classes, rooms or info onto another in the course lists.
enum class Zugart { Keine = 0, Lehrer = 1, Klassen = 2, Raeume = 5, Info = 6 };
// What a press in a column carries: nothing when the course has nothing of it.
Zugart zugartFuerSpalte(int spalte, const Kurs& kurs);
// Teachers go only onto a course with a subject that the source's shown teacher does not teach
// (deliberately so); the rest onto any course.
bool ablageErlaubt(Zugart art, const Kurs& quelle, const Kurs& ziel);
// Teachers and classes ask first when the target has lessons.
bool ablageFragt(Zugart art, const Kurs& ziel);
// Adds (teachers, classes, rooms) or replaces (info); teachers and classes only onto a course
// without lessons. False when nothing was copied.
bool kopiere(Zugart art, const Kurs& quelle, Kurs& ziel);

// The hours menu of the distribution tables: faktor × i / teiler for i = 0 to 10.
std::vector<double> stundenMenue(const Kurs& kurs);
// Whether i lessons per week need the course's lessons removed first: fewer than it has placed
// in all versions together (deliberately over all versions, not the one being edited).
bool stundenBrauchenFrage(const Kurs& kurs, int stunden);
// "Stundenzahl ändern" in the version being edited; false, and no change, when the course still
// has more lessons placed than that.
bool setzeStundenAusMenue(Kurs& kurs, int stunden);

// A new course of a table cell ("Kurs einfügen") or a changed one ("Kurs ändern"): in the
// subject-class table by its teachers, in the teacher-class table by its subject.
Kurs* setzeLehrerInZelle(Schule& schule, Kurs* kurs, Fach* fach, Klasse* klasse, const std::vector<Lehrer*>& lehrer);
Kurs* setzeFachInZelle(Schule& schule, Kurs* kurs, Lehrer* lehrer, Klasse* klasse, Fach* fach);
// Removes the teachers ("Lehrer löschen") or the subject ("Fach löschen") of the courses; with
// several courses the names of the all-button.
void loescheLehrer(const std::vector<Kurs*>& kurse, const QString& name);
void loescheFach(const std::vector<Kurs*>& kurse, const QString& name);

} // namespace kursbearbeitung
