#pragma once

#include "Menueeintrag.h"

#include <vector>

// The map of the whole program: every menu entry of a document in the order shown, grouped by
// menu and submenu. The window kinds' entries stand where the table leaves room for their menu,
// in the order of their rows' `rang`.
class Menuetabelle {
public:
    // Read at each call: subsystems register their window kinds at start-up.
    static std::vector<Menueeintrag> eintraege();
    static QString titel(Menueeintrag::Menue menue);
    // The menus after Edit, in the order of the menu bar.
    static std::vector<Menueeintrag::Menue> leiste();
};
