/*
 * Runs moveObjectFromIndex on the list ABCDE for each row of a table and compares both the
 * reordered list and the returned row range.
 */
#include "MoveArray.h"

#include <QString>

#include <gtest/gtest.h>

namespace {

TEST(MoveArray, MovesTheRowsAsOneBlockToTheDropPosition)
{
    struct Fall {
        std::vector<int> indizes;
        int ziel;
        QString danach;
        Zeilenbereich bereich;
    };
    // For {0, 4} dropped at 2, A is taken from before the target, so the block lands at 2 - 1 = 1:
    // BAECD, a range of two rows from 1.
    const Fall faelle[] = {
        {{1, 3}, 5, QStringLiteral("ACEBD"), {3, 2}},
        {{3, 4}, 0, QStringLiteral("DEABC"), {0, 2}},
        {{1}, 2, QStringLiteral("ABCDE"), {1, 1}},
        {{0, 4}, 2, QStringLiteral("BAECD"), {1, 2}},
        {{}, 3, QStringLiteral("ABCDE"), {3, 0}},
    };
    for (const Fall& f : faelle) {
        std::vector<QChar> liste{u'A', u'B', u'C', u'D', u'E'};
        const Zeilenbereich bereich = moveObjectFromIndex(liste, f.indizes, f.ziel);
        EXPECT_EQ(QString(liste.data(), static_cast<qsizetype>(liste.size())), f.danach);
        EXPECT_EQ(bereich, f.bereich) << f.danach.toStdString();
    }
}

} // namespace
