#pragma once

#include "Menue.h"

#include <optional>
#include <vector>

// The menus of the plan and overview grids as data; the windows turn them into menus and call the
// catalogue entry each item names.
namespace planmenues {

// The two grids title their context menus differently and order a slot's lessons differently.
enum class Gitter { plan, uebersicht };

// Set mode, click on a slot ("Plan Setzmenu"): the given courses that still miss lessons, by nr,
// each titled with its remaining lessons. Those that can be set at the slot (with their coupling
// when `mitKopplung`) are enabled and carry their allowed rooms by nr in a submenu "Plan Raummenu"
// behind "ohne Raum", each room enabled while free there; the others are disabled.
Menue setzmenue(const std::vector<Kurs*>& kurse, int tag, int stunde, bool mitKopplung);

// Set mode, click on a lesson ("Plan Setzmenu"): every room of the school by nr for the lessons
// `auswahl` of `kurs` (with `gleichzeitig` their copies in every version count too): the course's
// allowed rooms first, titled "[room] n" where n lessons would clash there ("[room]" without the
// number unless `mitZahl`), then every other room free for all of them as "<room>".
Menue raummenue(const Kurs& kurs, const std::vector<Setzung*>& auswahl, bool gleichzeitig, bool mitZahl = true);

// The lessons the room menu of a click on `setzung` selects: its course's lessons of the version
// being edited, in a room's plan only those held in the clicked lesson's room.
std::vector<Setzung*> kursauswahl(const Setzung& setzung, bool nurImRaum);

// Context menu of the show mode: the lessons of the slot, each with its room (and info text when
// `mitInfo`); none for a slot without lessons.
std::optional<Menue> zeigmenue(std::vector<Setzung*> setzungen, bool mitInfo, Gitter gitter);

// Context menu of the set mode: the given courses that still miss lessons, by their displayed
// teacher's number, all enabled, with their rooms as in the set menu.
Menue setzKontextmenue(std::vector<Kurs*> kurse, Gitter gitter);

// Context menu of the move mode (plan grid): the teachers, classes, room and other allowed rooms of
// the lesson's course, then "[Alle Pläne]" when there are two or more; none without a lesson.
std::optional<Menue> schiebmenue(const Setzung* setzung);

// The course and room a set-menu tag names in the menu's course order (`kurse` as the menu lists
// them); no course for a tag past the list.
struct Setzwahl {
    Kurs* kurs = nullptr;
    Raum* raum = nullptr;
};
Setzwahl entschluessele(const std::vector<Kurs*>& kurse, int tag);

} // namespace planmenues
