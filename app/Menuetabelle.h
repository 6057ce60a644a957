#pragma once

#include "Menueeintrag.h"

#include <vector>

// The map of the whole program: every menu entry of a document in the order shown, grouped by
// menu and submenu, a submenu where its first entry stands. The table keeps the commands and the
// separators; a window kind brings its own entry in its row (`Fensterart::menueplatz`). Both stand
// in a menu by rank: Planung 110–130 overviews and plan windows, 200 separator, 210–230 the tools,
// 300 separator, 311–319 the checks, 400 separator, 410 the combinations; Daten 110–135 abbreviations,
// courses and statistics, 200 separator, 210 unused rooms, 300 separator, 310 settings; Vertretung
// 110–130 the days, 200 separator, 210–230 counters and overviews, 300 separator, 310 common dates;
// Drucken the prints in the order of their table; Elemente 10 x element kind + column, from the
// element windows' rows (`Fensterart::elementplatz`). File stands as written.
class Menuetabelle {
public:
    // Read at each call: subsystems register their window kinds at start-up.
    static std::vector<Menueeintrag> eintraege();
    static QString titel(Menueeintrag::Menue menue);
    // The menus after Edit, in the order of the menu bar.
    static std::vector<Menueeintrag::Menue> leiste();
};
