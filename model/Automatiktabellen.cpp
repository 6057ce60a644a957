/*
 * Builds the built-in slot-order tables and brings stored ones into a complete order of cells.
 * zellenNachRang only reads and decides where each cell stands, even in a damaged table. repariere
 * numbers that same order from 1 again, so a repair does not change the order in which cells are
 * tried.
 */
#include "Automatiktabellen.h"

#include "Records.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>

namespace {
// Periods 1 to 6, Monday to Sunday within a period.
constexpr std::array<int, 42> tabelle1 = {
    -7,  -4,  -1,  -10, -13, -16, -37, //
    25,  22,  19,  28,  31,  34,  38,  //
    -15, -12, -9,  -18, -3,  -6,  -39, //
    33,  30,  27,  36,  21,  24,  40,  //
    -2,  -17, -14, -5,  -8,  -11, -41, //
    20,  35,  32,  23,  26,  29,  42,
};

// As in the first table, each rank from 1 to 42 occurs exactly once, and Sunday gets the last six.
constexpr std::array<int, 42> tabelle2 = {
    -21, -13, -1,  -9,  -5,  -17, -37, //
    22,  14,  2,   10,  6,   18,  38,  //
    -3,  -7,  -19, -15, -23, -11, -39, //
    4,   8,   20,  16,  24,  12,  40,  //
    -33, -35, -25, -27, -29, -31, -41, //
    26,  28,  30,  32,  34,  36,  42,
};

// The cells of periods 7 to 9 come next, each with a double lesson; periods 10 to 16 last.
constexpr int ersteSpaeteZelle = 42;
// With seven cells to a period, 42 = 6 * 7 and 63 = 9 * 7, so periods 7 to 9 are the cells 42 to
// 62.
constexpr int ersteLetzteZelle = 63;
} // namespace

// Later cells get their own position as rank: cell 42 gets -43 and cell 63 gets 64. Together with
// the 42 ranks handed in, each rank up to 112 is used once.
Automatiktabellen::Tabelle Automatiktabellen::mitSpaeterenStunden(const std::array<int, 42>& ersteSechs)
{
    Tabelle t{};
    for (int i = 0; i < zelle::anzahl; ++i) {
        const auto u = static_cast<std::size_t>(i);
        if (i < ersteSpaeteZelle)
            t[u] = ersteSechs[u];
        else
            t[u] = i < ersteLetzteZelle ? -(i + 1) : i + 1;
    }
    return t;
}

Automatiktabellen::Tabelle Automatiktabellen::eingebaut(int nr)
{
    Tabelle t{};
    switch (nr) {
    case 1:
        return mitSpaeterenStunden(tabelle1);
    case 2:
        return mitSpaeterenStunden(tabelle2);
    case 3:
        for (int i = 0; i < zelle::anzahl; ++i)
            t[static_cast<std::size_t>(i)] = i + 1;
        break;
    case 4:
        // With 16 periods a day, the first period of day 1 gets rank 1 and that of day 2 gets (2 -
        // 1) * 16 + 1 = 17.
        for (int i = 0; i < zelle::anzahl; ++i)
            t[static_cast<std::size_t>(i)] = (zelle::tag(i) - 1) * zelle::stunden + zelle::stunde(i);
        break;
    default:
        break;
    }
    return t;
}

Automatiktabellen::Tabelle Automatiktabellen::zellenNachRang(const Automatik& tabelle)
{
    Tabelle rang{};
    std::array<bool, zelle::anzahl + 1> vergeben{};
    for (int i = 0; i < zelle::anzahl; ++i) {
        const int r = std::abs(tabelle.eintrag(i));
        // When two cells hold the same rank, the first in cell order keeps it.
        const bool brauchbar = r >= 1 && r <= zelle::anzahl && !vergeben[static_cast<std::size_t>(r)];
        if (brauchbar)
            vergeben[static_cast<std::size_t>(r)] = true;
        // 113 lies behind every real rank. All unusable cells share it, and the stable sort leaves
        // them in cell order.
        rang[static_cast<std::size_t>(i)] = brauchbar ? r : zelle::anzahl + 1;
    }
    Tabelle zellen{};
    std::iota(zellen.begin(), zellen.end(), 0);
    std::stable_sort(zellen.begin(), zellen.end(), [&](int a, int b) {
        return rang[static_cast<std::size_t>(a)] < rang[static_cast<std::size_t>(b)];
    });
    return zellen;
}

bool Automatiktabellen::repariere(Automatik& tabelle)
{
    const Tabelle alt = tabelle.eintraege();
    const Tabelle zellen = zellenNachRang(tabelle);
    Tabelle neu{};
    for (int r = 0; r < zelle::anzahl; ++r) {
        const auto i = static_cast<std::size_t>(zellen[static_cast<std::size_t>(r)]);
        // The place in the order becomes the rank and the old sign is kept; an entry of 0 becomes
        // positive.
        neu[i] = alt[i] < 0 ? -(r + 1) : r + 1;
    }
    // A table with extra bytes at its end reads like a sound one, so its length has to be compared
    // as well.
    if (neu == alt && tabelle.tabelle().size() == zelle::anzahl)
        return false;
    tabelle.setzeEintraege(neu);
    return true;
}
