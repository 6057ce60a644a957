#pragma once

#include "Manuellvorgaben.h"

#include <QPoint>
#include <QSize>

#include <optional>

// The sizes of the manual window and its panes, from the preferences alone: a pure computation,
// so that every arrangement can be checked without a screen.
struct Manuelllayout {
    // The width of the period heads and the margin inside a pane.
    int kopfBreite = 0;
    int rand = 0;
    // One slot of a pane's grid.
    QSize zelle;
    // One pane with its title, switch and heads.
    QSize box;
    // The window's content: at most the screen wide, at least the toolbar's height high.
    QSize fenster;
    // The smallest content: a grid of three days and three periods.
    QSize minimum;

    // `zeitBreite`: the width of the widest period time in the symbol layout's small font.
    static Manuelllayout berechne(const Manuellvorgaben& vorgaben, int zeitBreite, int bildschirmBreite);

    // Where pane `nr` (1 to 4) sits in the arrangement, as (column, row); none for pane 4 while only
    // three panes are shown.
    static std::optional<QPoint> platz(int art, int nr);
};
