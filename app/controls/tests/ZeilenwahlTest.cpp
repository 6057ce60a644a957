/*
 * Checks that a row selection can be set on a table view and read back, both as row numbers and as
 * pointers to the entries behind the rows. The first test looks at order, duplicates, range count
 * and silence, the second carries a selection over to a reordered list.
 */
#include "Zeilenwahl.h"

#include "QtUmgebung.h"

#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>

#include <gtest/gtest.h>

namespace {

// The model is declared before the view and so is destroyed after it; the view does not own it.
struct Liste {
    QStandardItemModel modell{2000, 3};
    QTableView ansicht;
    Liste()
    {
        ansicht.setModel(&modell);
        ansicht.setSelectionBehavior(QAbstractItemView::SelectRows);
        ansicht.setSelectionMode(QAbstractItemView::ExtendedSelection);
    }
};

TEST(Zeilenwahl, RestoresRowsAsFewRangesSilentlyAndReadsThemBack)
{
    struct Fall {
        std::vector<int> gesetzt;
        std::vector<int> gelesen;
        qsizetype bereiche;
    };
    std::vector<int> alle(2000);
    for (int i = 0; i < 2000; ++i)
        alle[static_cast<std::size_t>(i)] = 1999 - i; // any order
    std::vector<int> alleAufsteigend(2000);
    for (int i = 0; i < 2000; ++i)
        alleAufsteigend[static_cast<std::size_t>(i)] = i;
    // In the second case the rows sort to 1, 2, 3, 7, 8 with the double 3 dropped, which makes two
    // ranges, 1 to 3 and 7 to 8.
    const Fall faelle[] = {
        {{}, {}, 0},
        {{8, 1, 2, 3, 7, 3}, {1, 2, 3, 7, 8}, 2},
        {{-1, 5, 2000, 1999}, {5, 1999}, 2}, // rows outside the list are skipped
        {alle, alleAufsteigend, 1},
    };
    for (const Fall& f : faelle) {
        Liste l;
        // Row 40 is selected first so that even the empty case shows the old selection being
        // replaced. The spy comes after it and does not count this change.
        l.ansicht.selectRow(40);
        QSignalSpy gemeldet(l.ansicht.selectionModel(), &QItemSelectionModel::selectionChanged);
        zeilenwahl::setze(l.ansicht, f.gesetzt);
        EXPECT_EQ(gemeldet.count(), 0);
        EXPECT_EQ(zeilenwahl::zeilen(l.ansicht), f.gelesen);
        EXPECT_EQ(l.ansicht.selectionModel()->selection().size(), f.bereiche);
        // isRowSelected is true only when all three columns of the row are selected.
        for (const int z : f.gelesen)
            EXPECT_TRUE(l.ansicht.selectionModel()->isRowSelected(z, {})) << z;
    }
}

TEST(Zeilenwahl, FollowsEntriesToTheirNewRows)
{
    Liste l;
    int a = 0, b = 0, c = 0, d = 0;
    const std::vector<int*> vorher{&a, &b, &c, &d};
    zeilenwahl::setze(l.ansicht, {1, 3});
    const std::vector<int*> gewaehlt = zeilenwahl::eintraege(l.ansicht, vorher);
    EXPECT_EQ(gewaehlt, (std::vector<int*>{&b, &d}));
    // Entry b moves from row 1 to 2 and d from row 3 to 0, so rows 0 and 2 are expected.
    const std::vector<int*> nachher{&d, &c, &b}; // re-sorted, a gone
    zeilenwahl::setzeEintraege(l.ansicht, nachher, gewaehlt);
    EXPECT_EQ(zeilenwahl::zeilen(l.ansicht), (std::vector<int>{0, 2}));
}

} // namespace
