/*
 * Computes pixel sizes for the table windows and picks column sets and heights for the course
 * lists. It is pure arithmetic without state: the cell size comes first, the window contents are
 * built from it, and the layout number chosen from the preferences selects the columns and the
 * fixed height.
 */
#include "Tabellenmasse.h"

#include <algorithm>
#include <array>

namespace tabellenmasse {
namespace {
int basisBreite(bool symbol) { return symbol ? 373 : 444; }
int extraHoehe(bool symbol) { return symbol ? 58 : 93; }
} // namespace

QSize zellgroesse(double planBreite, double planWertBreite, double planHoehe, bool symbol)
{
    // The sum is truncated, not rounded: 70.5 + 10.2 + 2 gives 82.
    const int w = static_cast<int>(planBreite + planWertBreite + 2);
    const int h = static_cast<int>(planHoehe);
    return {std::max(w, symbol ? 40 : 73), std::max(h, symbol ? 17 : 21)};
}

QSize groessterInhalt(QSize zelle, int spalten, int zeilenSumme, bool symbol, bool lehrerTabelle)
{
    const int teilung = zelle.width() + 1;
    const int kopf = lehrerTabelle ? zelle.width() : teilung;
    // For a text toolbar, a 73 by 21 cell, 5 columns and 10 rows, the subject-class table gets 74
    // + 5 * 74 + 40 = 484 by 11 * 22 + 93 = 335.
    return {std::max(basisBreite(symbol), kopf + spalten * teilung + 40),
            (zeilenSumme + 1) * (zelle.height() + 1) + extraHoehe(symbol)};
}

QSize kleinsterInhalt(QSize zelle, bool symbol, bool lehrerTabelle, int titelleiste)
{
    const int teilung = zelle.width() + 1;
    const int kopf = lehrerTabelle ? zelle.width() : teilung;
    return {std::max(basisBreite(symbol), kopf + 3 * teilung + 40),
            3 * (zelle.height() + 1) + extraHoehe(symbol) + titelleiste};
}

bool imWertBereich(double x, int zellBreite, double planWertBreite)
{
    // The remainder is taken over the cell plus its grid point. With a cell of 73 and a value part
    // of 10, x = 150 gives 2 and is inside (limit 11), while x = 165 gives 17 and is outside.
    const int r = static_cast<int>(x) % (zellBreite + 1);
    return r <= planWertBreite + 1;
}

} // namespace tabellenmasse

namespace listenlayout {

int nummer(int werkzeugDarstellung, int depSpaltenAnzeige)
{
    // The toolbar picks the block of five and the column set the place in it: 1 and 3 give 8.
    return 5 * std::clamp(werkzeugDarstellung, 0, 1) + std::clamp(depSpaltenAnzeige, 0, 4);
}

const std::vector<int>& spalten(int nummer)
{
    // 1 drag handle, 2 colour, 0 placed, 3 weekly lessons, 4 teachers, 5 subject, 6 classes,
    // 7 coupling, 8 rooms, 9 info, 10 value, 11 factor, 12 lessons per day, 13 single lessons,
    // 14 slot-order table, 15 taught in the statistics period.
    static const std::array<std::vector<int>, 5> saetze{{
        {1, 2, 0, 3, 4, 5, 6, 7, 8, 10, 9},
        {1, 2, 0, 3, 4, 5, 6, 8, 10},
        {1, 2, 0, 3, 4, 5, 6, 7, 8, 10, 11, 12, 9},
        {1, 2, 0, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 9},
        {1, 2, 0, 3, 4, 5, 6, 7, 8, 10, 15, 9},
    }};
    // Both toolbar blocks share the five sets, so 8 and 3 return the same columns. The reference
    // stays valid because the sets are static.
    return saetze[static_cast<std::size_t>(std::clamp(nummer, 0, 9) % 5)];
}

int depFensterHoehe(int kurse, int nummer) { return 27 * kurse + (nummer == 0 ? 141 : 104); }

} // namespace listenlayout
