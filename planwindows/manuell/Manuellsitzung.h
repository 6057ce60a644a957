#pragma once

#include "Blatt.h"
#include "Konfliktkarte.h"
#include "ModelFwd.h"
#include "Planaktionen.h"
#include "Planstand.h"
#include "Ziehentscheidung.h"

#include <array>
#include <vector>

// The state of a manual-placement window without the window: the list of courses walked through,
// the current course with the room and coupling it is placed with, the elements its panes show,
// and what a double click does in each edit mode. Every change of the model goes through the
// catalogue of plan edits or one store action of its own, so each step is one undo step.
class Manuellsitzung {
public:
    // The window needs a first course: an empty list (or one of nulls only) is refused with
    // std::invalid_argument. Null entries and repeats are dropped.
    explicit Manuellsitzung(const std::vector<Kurs*>& kurse);
    static bool oeffenbar(const std::vector<Kurs*>& kurse);

    const std::vector<Kurs*>& kurse() const { return kurse_; }
    Kurs* aktuellerKurs() const { return kurs_; }
    // May be none: the course is then placed without a room.
    Raum* aktuellerRaum() const { return raum_; }
    // Whether the coupled courses are tested and placed along.
    bool mitKopplung() const { return mitKopplung_; }
    // Next and previous make sense only with two courses or more.
    bool schrittMoeglich() const { return kurse_.size() > 1; }
    // The elements of panes 1 to 4 after the last rebuild: the course's displayed class, teacher
    // and the current room, in that order, each taking the first free pane: the room pane shows
    // the room the course is placed in, also where a rebuild kept it from another course.
    const std::array<Planelement*, 4>& bereiche() const { return bereiche_; }

    // Rebuilds the state around the current course; every change of the current course comes here.
    void fuelle(bool raumBehalten, bool ohneKopplung);
    void naechster();
    void voriger();
    // Appends the course unless listed and makes it current.
    void wechsleZumKurs(Kurs* kurs);
    // The coupling menu: a course of the coupling becomes current, placed in the current room.
    void waehleGekoppelten(Kurs* kurs);
    // When the current course has nothing left to place, the next one in the list (wrapping)
    // that has becomes current. True when the current course changed.
    bool wechsleZumNaechstenNichtGesetzten();
    // Drops courses and the current room deleted from the school; false when no course is left.
    bool vergiss(const std::vector<store::Record*>& geloescht);
    // The room menu: a room the course may not use leaves no current room.
    void waehleRaum(Raum* raum);
    // The choosers of all rooms, classes or teachers: an element of the course's own becomes the
    // one the course displays ("Anzeige ändern"); others change nothing.
    void zeigeAn(Planelement* element);
    // The coupling menu's "ohne": the next placement concerns the course alone.
    void ohneKopplung() { fuelle(true, true); }

    Konfliktkarte karte(int tage, int stunden, const Planstand& stand) const;

    // --- Double clicks, by edit mode.
    // Show: the lesson's course becomes current.
    void zeige(const Setzung* setzung);
    // Set and move: places the course at the slot, after the sheets where something is in the
    // way; displaced lessons' courses join the list. "Setzen", "Setzen und Verdrängen".
    planaktion::Ausgang setze(int tag, int stunde, Rueckfrage& frage, const Planstand& stand);
    // Move mode: a lesson of the current course dragged to a slot. It takes the current room; the
    // courses of displaced lessons join the list; Shift swaps the two slots for the whole school.
    planaktion::Ausgang ziehe(Setzung& setzung, int tag, int stunde, const Ziehbeginn& beginn, Rueckfrage& frage,
                              const Planstand& stand);
    planaktion::Ausgang fixiere(const std::vector<Setzung*>& zelle, const Setzung& gezeigt, const Planstand& stand);
    planaktion::Ausgang loesche(Setzung& setzung, bool nurRaum, Rueckfrage& frage, const Planstand& stand);

    // The conflict menu's order: by kind, plan version, then the number of what is in the way.
    static std::vector<Konflikt> geordnet(const Konfliktmenge& konflikte);
    // The course a conflict of the conflict menu leads to, or none (a blocked element, and a
    // fixed lesson of kind 5, which is left alone rather than guessed at).
    static Kurs* kursVon(const Konflikt& konflikt);

private:
    void haengeAn(Kurs* kurs);
    void macheAktuell(Kurs* kurs, bool raumBehalten);
    // Places without any test and says which coupled lessons found no room.
    std::vector<Setzung*> platziere(int tag, int stunde, const Planstand& stand);

    std::vector<Kurs*> kurse_;
    Kurs* kurs_ = nullptr;
    Raum* raum_ = nullptr;
    bool mitKopplung_ = false;
    std::array<Planelement*, 4> bereiche_{};
};
