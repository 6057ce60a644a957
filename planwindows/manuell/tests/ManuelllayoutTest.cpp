#include "Manuelllayout.h"

#include <gtest/gtest.h>

namespace {
Manuellvorgaben vorgaben(int art, bool symbol, bool raum, bool untereinander, double breite, double hoehe, int tage = 5,
                         int stunden = 10)
{
    Manuellvorgaben v;
    v.art = art;
    v.symbol = symbol;
    v.raumAnzeigen = raum;
    v.untereinander = untereinander;
    v.planBreite = breite;
    v.planHoehe = hoehe;
    v.tage = tage;
    v.stunden = stunden;
    return v;
}
} // namespace

TEST(Manuelllayout, SlotSizes)
{
    struct Fall {
        bool raum;
        bool untereinander;
        double breite;
        double hoehe;
        QSize zelle;
    };
    for (const Fall& f : {
             Fall{true, false, 12, 10, {36, 15}},  // side by side: three columns; 13 high is raised to 15
             Fall{true, false, 8, 20, {30, 26}},   // 24 wide is below 31
             Fall{false, false, 16, 11, {32, 15}}, // two columns without the room
             Fall{true, true, 40, 10, {40, 33}},   // stacked: one column, 3 lines of 1.1
             Fall{false, true, 20, 5, {30, 15}},
         }) {
        const auto l = Manuelllayout::berechne(vorgaben(2, false, f.raum, f.untereinander, f.breite, f.hoehe), 0, 0);
        EXPECT_EQ(l.zelle, f.zelle) << f.breite << " " << f.hoehe;
    }
}

// Cells 30 x 15 over five days and ten periods: the grid is 156 x 161.
TEST(Manuelllayout, WindowSizesByArrangementAndToolbar)
{
    struct Fall {
        int art;
        bool symbol;
        QSize box;
        QSize fenster;
        QSize minimum;
    };
    // Minimum grid for three days and periods: 94 x 49.
    for (const Fall& f : {
             Fall{0, false, {264, 236}, {3 * 264 + 248, 586}, {3 * 202 + 248, 586}},
             Fall{1, false, {264, 236}, {264 + 208, 3 * 236 + 146}, {202 + 208, 586}},
             Fall{2, false, {264, 236}, {2 * 264 + 228, 2 * 236 + 126}, {2 * 202 + 228, 586}},
             Fall{7, false, {264, 236}, {2 * 264 + 228, 2 * 236 + 126}, {2 * 202 + 228, 586}},
             Fall{2, true, {216, 222}, {2 * 216 + 120, 566}, {2 * 154 + 120, 566}},
         }) {
        const auto l = Manuelllayout::berechne(vorgaben(f.art, f.symbol, false, false, 10, 10), 30, 0);
        EXPECT_EQ(l.box, f.box) << f.art << f.symbol;
        EXPECT_EQ(l.fenster, f.fenster) << f.art << f.symbol;
        EXPECT_EQ(l.minimum, f.minimum) << f.art << f.symbol;
    }
    // The period heads of the symbol layout follow the widest time, at least 38.
    EXPECT_EQ(Manuelllayout::berechne(vorgaben(2, true, false, false, 10, 10), 20, 0).kopfBreite, 38);
    EXPECT_EQ(Manuelllayout::berechne(vorgaben(2, true, false, false, 10, 10), 50, 0).kopfBreite, 55);
    // Never wider than the screen; the minimum is not limited by it.
    const auto schmal = Manuelllayout::berechne(vorgaben(0, false, false, false, 10, 10), 0, 800);
    EXPECT_EQ(schmal.fenster.width(), 800);
    EXPECT_EQ(schmal.minimum.width(), 3 * 202 + 248);
}

TEST(Manuelllayout, PanePlacesByArrangement)
{
    EXPECT_EQ(Manuelllayout::platz(0, 3), QPoint(2, 0));
    EXPECT_EQ(Manuelllayout::platz(0, 4), std::nullopt);
    EXPECT_EQ(Manuelllayout::platz(1, 2), QPoint(0, 1));
    EXPECT_EQ(Manuelllayout::platz(1, 4), std::nullopt);
    EXPECT_EQ(Manuelllayout::platz(2, 4), QPoint(1, 1));
    EXPECT_EQ(Manuelllayout::platz(5, 3), QPoint(0, 1));
    EXPECT_EQ(Manuelllayout::platz(2, 0), std::nullopt);
}

// Values a hand-edited preference or a damaged document may hold are brought into range before
// they size anything.
TEST(Manuelllayout, PreferencesAreClamped)
{
    const auto v = Manuellvorgaben::begrenzt(vorgaben(-3, false, false, false, 1e9, -4, 0, 99));
    EXPECT_EQ(v.art, 2);
    EXPECT_EQ(v.planBreite, Manuellvorgaben::groessteZelle);
    EXPECT_EQ(v.planHoehe, 0);
    EXPECT_EQ(v.tage, 5);
    EXPECT_EQ(v.stunden, 16);
    EXPECT_EQ(Manuellvorgaben::begrenzt(vorgaben(1, false, false, false, std::nan(""), 3, 9, 0)).stunden, 1);
    EXPECT_EQ(Manuellvorgaben::begrenzt(vorgaben(1, false, false, false, std::nan(""), 3, 9, 0)).planBreite, 0);
    const auto riesig = Manuelllayout::berechne(vorgaben(2, false, true, false, 1e12, 1e12, 100, 1000), 0, 0);
    EXPECT_EQ(riesig.zelle, QSize(600, 260));
}
