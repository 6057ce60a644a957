#pragma once

#include "Menueeintrag.h"

#include <vector>

// The map of the whole program: every menu entry of a document in the order shown, grouped by
// menu and submenu.
class Menuetabelle {
public:
    static const std::vector<Menueeintrag>& eintraege();
    static QString titel(Menueeintrag::Menue menue);
    // The menus after Edit, in the order of the menu bar.
    static std::vector<Menueeintrag::Menue> leiste();
};
