/*
 * Derives the cell size from the bounded preferences and builds the other sizes on it: cell to
 * box, box to window content, then the same chain for a 3 by 3 grid as the minimum. platz() places
 * the panes of the same arrangements, so it and inhalt() have to read `art` alike.
 */
#include "Manuelllayout.h"

#include <algorithm>
#include <cmath>

namespace {

// The content size for boxes of `box`, by arrangement and toolbar layout.
QSize inhalt(int art, bool symbol, QSize box)
{
    const int bw = box.width();
    const int bh = box.height();
    switch (art) {
    case 0:
        return symbol ? QSize(3 * bw + 120, bh + 56) : QSize(3 * bw + 248, bh + 106);
    case 1:
        return symbol ? QSize(bw + 120, 3 * bh + 56) : QSize(bw + 208, 3 * bh + 146);
    default:
        return symbol ? QSize(2 * bw + 120, 2 * bh + 56) : QSize(2 * bw + 228, 2 * bh + 126);
    }
}

QSize boxFuer(const Manuellvorgaben& v, const Manuelllayout& l, int tage, int stunden)
{
    // Each cell takes one extra pixel and the grid one more: 5 days of 30 wide cells give 5 * 31 +
    // 1 = 156.
    const int gw = tage * (l.zelle.width() + 1) + 1;
    const int gh = stunden * (l.zelle.height() + 1) + 1;
    return v.symbol ? QSize(gw + l.kopfBreite + 22, gh + 61) : QSize(gw + l.kopfBreite + 38, gh + 75);
}

} // namespace

Manuelllayout Manuelllayout::berechne(const Manuellvorgaben& vorgaben, int zeitBreite, int bildschirmBreite)
{
    const Manuellvorgaben v = Manuellvorgaben::begrenzt(vorgaben);
    Manuelllayout l;
    l.kopfBreite = v.symbol ? std::max(38, 5 + zeitBreite) : 70;
    l.rand = v.symbol ? 10 : 18;
    const int zeilen = v.raumAnzeigen ? 3 : 2;
    // Side by side the lines add up in width, stacked in height. A column of 20 with the room
    // shown gives 60, but stacked only 20, which is raised to 30.
    const double breite = v.untereinander ? v.planBreite : v.planBreite * zeilen;
    const double hoehe = v.untereinander ? v.planHoehe * 1.1 * zeilen : v.planHoehe * 1.3;
    l.zelle = QSize(breite < 31 ? 30 : static_cast<int>(std::lround(breite)),
                    hoehe > 15 ? static_cast<int>(std::lround(hoehe)) : 15);
    l.box = boxFuer(v, l, v.tage, v.stunden);

    const int mindestHoehe = v.symbol ? 566 : 586;
    l.fenster = inhalt(v.art, v.symbol, l.box);
    // A width of 0 means no screen is known and leaves the window uncapped.
    if (bildschirmBreite > 0)
        l.fenster.setWidth(std::min(l.fenster.width(), bildschirmBreite));
    l.fenster.setHeight(std::max(l.fenster.height(), mindestHoehe));
    l.minimum = inhalt(v.art, v.symbol, boxFuer(v, l, 3, 3));
    l.minimum.setHeight(std::max(l.minimum.height(), mindestHoehe));
    return l;
}

std::optional<QPoint> Manuelllayout::platz(int art, int nr)
{
    if (nr < 1 || nr > 4)
        return std::nullopt;
    switch (art) {
    case 0:
        return nr == 4 ? std::nullopt : std::optional<QPoint>(QPoint(nr - 1, 0));
    case 1:
        return nr == 4 ? std::nullopt : std::optional<QPoint>(QPoint(0, nr - 1));
    default:
        // Fills row by row: pane 3 gives column 0, row 1.
        return QPoint((nr - 1) % 2, (nr - 1) / 2);
    }
}
