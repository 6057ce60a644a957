#pragma once

#include "ModelFwd.h"

#include <QString>

#include <vector>

namespace store {
class Record;
}

// What choosing a menu entry does: the catalogue call the window makes with the entry's objects.
enum class Menuebefehl {
    keiner,            // a disabled entry: nothing
    kursSetzen,        // planaktion::kursSetzen with `kurs` and `raum` at the clicked slot
    raumSetzen,        // planaktion::raumSetzen with `raum` for the selected lessons
    anzeigeWaehlen,    // planaktion::anzeigeWaehlen with `setzung`
    setzorteZeigen,    // highlight where `kurs` (with `raum`, if any) can go: planaktion::setzbar
    planOeffnen,       // open or bring to the front the plan window of `element`
    allePlaeneOeffnen, // the same for every other entry of the menu, in menu order
};

// One entry of a grid menu. The set menus number their entries as course position × 1000 + room
// position (1 = first allowed room by nr, 0 = without a room) in `tag`.
struct Menuepunkt {
    QString text;
    Menuebefehl befehl = Menuebefehl::keiner;
    bool aktiv = true;
    int tag = 0;
    Kurs* kurs = nullptr;
    Raum* raum = nullptr;
    Setzung* setzung = nullptr;
    Planelement* element = nullptr;
    // A submenu (the rooms of a course) with its title; empty for a plain entry.
    QString untermenueTitel;
    std::vector<Menuepunkt> untermenue;
};

struct Menue {
    QString titel;
    std::vector<Menuepunkt> punkte;
};
