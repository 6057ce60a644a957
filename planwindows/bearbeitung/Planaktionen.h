#pragma once

#include "Blatt.h"
#include "ModelFwd.h"
#include "Planstand.h"

#include <QString>

#include <functional>
#include <vector>

class Planelement;

// The catalogue of plan edits. Each edit opens its own store action under its German undo name
// (joining the caller's action when one is open), asks its questions through the given
// `Rueckfrage` before it changes anything where it can, and leaves the occupancy of every plan
// version it touched right when it returns. Grids, menus, the manual window and the planning tools
// call these; none opens an action of its own for the same edit.
namespace planaktion {

// The undo names, one per edit.
namespace name {
inline const QString kursSetzen = QStringLiteral("Kurs setzen");
inline const QString raumSetzen = QStringLiteral("Raum setzen");
inline const QString verschieben = QStringLiteral("Verschieben");
inline const QString stundenVertauschen = QStringLiteral("Stunden vertauschen");
inline const QString fixieren = QStringLiteral("Fixieren");
inline const QString kursLoeschen = QStringLiteral("Kurs löschen");
inline const QString gekoppelteKurseLoeschen = QStringLiteral("gekoppelte Kurse löschen");
inline const QString raumLoeschen = QStringLiteral("Raum löschen");
inline const QString anzeigeAendern = QStringLiteral("Anzeige ändern");
} // namespace name

enum class Ausgang {
    ausgefuehrt, // the model changed
    abgelehnt,   // a strong conflict refused it; nothing changed
    abgebrochen, // the planner cancelled a question; nothing changed
    nichts,      // nothing to do (no lesson, a slot outside the grid, "Nein")
};

// --- Setting by menu

struct Setzauftrag {
    Kurs* kurs = nullptr;
    Raum* raum = nullptr; // none: without a room
    int tag = 1;
    int stunde = 1;
    // The coupled courses that still miss lessons get one too (Option held: not).
    bool mitKopplung = true;
};
// One lesson of the course at the slot in the version being edited, with the room; its coupled
// courses with their best room; with `gleichzeitig` the same in every other version where the
// course still misses lessons, without a conflict test there. "Kurs setzen".
Ausgang kursSetzen(const Setzauftrag& auftrag, const Planstand& stand);

// Gives the room to the lessons (with `gleichzeitig` to their copies in every version as well).
// A room the course does not allow yet is added to its rooms. Where another lesson holds the room
// at that time, the room-swap question decides whether the two swap rooms. "Raum setzen".
Ausgang raumSetzen(const std::vector<Setzung*>& setzungen, Raum* raum, Rueckfrage& frage, const Planstand& stand);

// --- Moving

struct Verschiebeauftrag {
    Verschiebeauftrag() = default;
    Verschiebeauftrag(Setzung* gezogen, int tag, int stunde, bool kopplung)
        : setzung(gezogen), neuerTag(tag), neueStunde(stunde), mitKopplung(kopplung)
    {
    }

    Setzung* setzung = nullptr; // the dragged lesson
    int neuerTag = 1;
    int neueStunde = 1;
    // With the lessons of the course's coupling at the start slot.
    bool mitKopplung = false;
    // The manual window's panes: the moved lessons of the dragged lesson's course take `raum`
    // (possibly none) instead of keeping their own, and the query tests that room.
    bool raumVorgeben = false;
    Raum* raum = nullptr;
    // Told of each displaced lesson's course before the lesson goes.
    std::function<void(Kurs*)> verdraengt;
};
// Asks the course for the conflicts of the move; moves at once without any, refuses with the
// strong-conflict sheet, or asks in the weak-conflict sheet (and one coupling sheet per coupled
// lesson in the way) whether to displace what is in the way, then deletes it and moves. With
// `gleichzeitig` the lesson's copies at the start slot in every version move along. "Verschieben".
Ausgang verschieben(const Verschiebeauftrag& auftrag, Rueckfrage& frage, const Planstand& stand);

// Every lesson of the school at the one slot goes to the other and back, in every version, after
// the slot-swap question; the user's blocks at both slots are lifted, nothing else is checked.
// "Stunden vertauschen".
Ausgang stundenTauschen(Schule& schule, int alterTag, int alteStunde, int neuerTag, int neueStunde,
                        Rueckfrage& frage, const Planstand& stand);

// --- Fixing, deleting, showing

// Gives every lesson of the cell (with `gleichzeitig` also its course's lessons at that slot in
// every version) the opposite of the shown lesson's fixed flag. "Fixieren".
Ausgang fixieren(const std::vector<Setzung*>& zelle, const Setzung& gezeigt, const Planstand& stand);

// Deletes the lesson (with `gleichzeitig` its copies in every version); a coupled one after the
// coupling sheet, which can take the whole coupling at that slot. With `nurRaum` only the rooms
// go, without a question. "Kurs löschen", "gekoppelte Kurse löschen", "Raum löschen".
Ausgang loeschen(Setzung& setzung, bool nurRaum, Rueckfrage& frage, const Planstand& stand);

// Makes the lesson's course the one its coupling shows, when the plan's element (a teacher or a
// class) takes part in it. "Anzeige ändern".
Ausgang anzeigeWaehlen(const Setzung& setzung, const Planelement* element);

// --- Queries (no action)

// Whether the course can be set at the slot (with its coupling) and the room, if given, is free.
bool setzbar(const Kurs& kurs, const Raum* raum, int tag, int stunde, bool mitKopplung);

// The lessons among `kandidaten` that could move to the slot without any conflict. The clicked
// lesson, if any, is left out, and its course's teachers and classes and its room are not tested.
// `ohneRaum`: whether an allowed room is free there is not asked.
std::vector<Setzung*> konfliktfreieQuellen(const std::vector<Setzung*>& kandidaten, const Setzung* geklickt, int tag,
                                           int stunde, bool ohneRaum, const Planstand& stand);

} // namespace planaktion
