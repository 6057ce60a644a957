/*
 * Checks swapping two cells of a rank table and switching the link from a cell to the same day's
 * next period, first through the functions and then through mouse events on the grid widget. The
 * tests share one table in which cell i holds rank i + 1. An entry's magnitude is its rank and a
 * negative sign is its link, so an edit may move or negate entries but must keep the ranks a
 * permutation.
 */
#include "AutoMatrix.h"
#include "Automatiktabelle.h"
#include "Datenmodell.h"
#include "Records.h"

#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class AutomatiktabelleTest : public ::testing::Test {
protected:
    store::Context ctx{datenmodell()};
    Automatik* tabelle = nullptr;
    void SetUp() override
    {
        store::Context::Action a(ctx, QStringLiteral("Aufbau"));
        tabelle = ctx.insert<Automatik>();
        std::array<int, zelle::anzahl> e{};
        for (int i = 0; i < zelle::anzahl; ++i)
            e[static_cast<std::size_t>(i)] = i + 1;
        // Cells run day by day within a period, seven to a row, so index 3 is Thursday period 1
        // and index 10 the cell below it.
        e[3] = -4; // a link from Thursday period 1 into period 2
        tabelle->setzeEintraege(e);
    }
    // Signs are dropped before sorting because a link is no part of the rank; a lost or doubled
    // rank then shows as a mismatch with 1, 2, 3 and so on.
    bool rangeVollstaendig() const
    {
        auto e = tabelle->eintraege();
        for (int& x : e)
            x = std::abs(x);
        std::sort(e.begin(), e.end());
        for (int i = 0; i < zelle::anzahl; ++i)
            if (e[static_cast<std::size_t>(i)] != i + 1)
                return false;
        return true;
    }
};

TEST_F(AutomatiktabelleTest, ALinkTravelsWithItsRankAndUndoesInOneStep)
{
    // Cell 3 holds -4 and cell 50 holds 51. The signed values change places, so the link now
    // leaves cell 50.
    ASSERT_TRUE(Automatiktabelle::tausche(ctx, *tabelle, 3, 50));
    EXPECT_EQ(tabelle->eintrag(50), -4);
    EXPECT_EQ(tabelle->eintrag(3), 51);
    EXPECT_TRUE(rangeVollstaendig());
    EXPECT_EQ(ctx.undoName(), QStringLiteral("Automatiktabelle ändern"));
    ctx.undo();
    EXPECT_EQ(tabelle->eintrag(3), -4);
    EXPECT_FALSE(Automatiktabelle::tausche(ctx, *tabelle, 7, 7));
    EXPECT_FALSE(Automatiktabelle::tausche(ctx, *tabelle, 7, 112));
}

TEST_F(AutomatiktabelleTest, NoLinkIntoPeriodOneOrOutOfPeriodSixteen)
{
    struct Fall {
        int zelle;
        bool oben;
        int geaendert; // -1 for none
    };
    // Switching upwards changes the cell above, seven indices lower: 9 gives 2 and 105 gives 98.
    // Cell 2 is in period 1 and cell 106 in period 16, so nothing lies beyond them.
    const Fall faelle[] = {{2, true, -1}, {106, false, -1}, {9, true, 2}, {9, false, 9}, {105, true, 98}};
    for (const Fall& f : faelle) {
        // Read anew for each case, because the cases build on one another without undo.
        const auto vorher = tabelle->eintraege();
        EXPECT_EQ(Automatiktabelle::schalteVerbindung(ctx, *tabelle, f.zelle, f.oben), f.geaendert >= 0) << f.zelle;
        for (int i = 0; i < zelle::anzahl; ++i)
            EXPECT_EQ(tabelle->eintrag(i), i == f.geaendert ? -vorher[static_cast<std::size_t>(i)]
                                                            : vorher[static_cast<std::size_t>(i)])
                << f.zelle << " " << i;
    }
    EXPECT_TRUE(rangeVollstaendig());
}

TEST_F(AutomatiktabelleTest, TheGridSwapsByDragAndSwitchesByClick)
{
    AutoMatrix raster;
    raster.setAutomatik(tabelle);
    const auto mitte = [](int i, int x) {
        return QPoint((zelle::tag(i) - 1) * AutoMatrix::breite + x, (zelle::stunde(i) - 1) * AutoMatrix::hoehe + 11);
    };
    QTest::mousePress(&raster, Qt::LeftButton, {}, mitte(0, 10));
    QTest::mouseMove(&raster, mitte(8, 10));
    QTest::mouseRelease(&raster, Qt::LeftButton, {}, mitte(8, 10));
    EXPECT_EQ(tabelle->eintrag(0), 9);
    EXPECT_EQ(tabelle->eintrag(8), 1);

    // The lower half switches the clicked cell's own link, so cell 8 itself turns negative.
    QTest::mouseClick(&raster, Qt::LeftButton, {}, mitte(8, 38) + QPoint(0, 6)); // lower half of the strip
    EXPECT_LT(tabelle->eintrag(8), 0);
}

} // namespace
