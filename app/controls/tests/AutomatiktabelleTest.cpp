/*
 * Checks edits of a slot-order table, whose entries are ranks that carry a link to the period
 * below in their sign. The fixture hands each test one table; the tests change it through the
 * static calls of Automatiktabelle or a click on AutoMatrix, then read the entries back. Cells
 * count row by row with seven to a row, so cell 7 lies directly under cell 0.
 */
#include "AutoMatrix.h"
#include "Automatiktabelle.h"
#include "Setzschule.h"

#include <set>

namespace {

// The small school with its four slot-order tables; its set-up's action ends before the edits,
// so that each edit is an undo step of its own.
class AutomatiktabelleTest : public Setzschule {
protected:
    Automatik* t = nullptr;
    void SetUp() override
    {
        Setzschule::SetUp();
        schule->tabellenErzeugen();
        t = schule->automatikNr(3);
        action.reset();
    }
    // The sign is dropped because it marks a link, not a rank. The set swallows doubled ranks, so
    // the full size together with the ends 1 and anzahl leaves no rank missing.
    bool permutation() const
    {
        std::set<int> raenge;
        for (const int e : t->eintraege())
            raenge.insert(std::abs(e));
        return raenge.size() == zelle::anzahl && *raenge.begin() == 1 && *raenge.rbegin() == zelle::anzahl;
    }
};

TEST_F(AutomatiktabelleTest, SwapsCarryTheSignAndEveryEditKeepsThePermutation)
{
    Automatiktabelle::schalteVerbindung(t, 0, false);
    EXPECT_LT(t->eintrag(0), 0);
    EXPECT_EQ(Automatiktabelle::bildName(t->eintraege(), 7), QStringLiteral("AutoRG")) << "Tuesday 1's top edge";
    Automatiktabelle::tausche(t, 0, 20);
    EXPECT_LT(t->eintrag(20), 0);
    EXPECT_GT(t->eintrag(0), 0);
    EXPECT_TRUE(permutation());
    EXPECT_EQ(ctx.undoName(), QStringLiteral("Automatiktabelle ändern"));
    // One undo takes back the swap alone; the link made before it is on cell 0 again.
    ctx.undo();
    EXPECT_LT(t->eintrag(0), 0);
}

TEST_F(AutomatiktabelleTest, NoLinkIntoTheFirstOrOutOfTheLastPeriod)
{
    const auto vorher = t->eintraege();
    Automatiktabelle::schalteVerbindung(t, 3, true);
    // Cell 105 = 15 * 7 opens the last row, so its lower half has no period to link to.
    Automatiktabelle::schalteVerbindung(t, 105, false);
    EXPECT_EQ(t->eintraege(), vorher);
    Automatiktabelle::schalteVerbindung(t, 7, true);
    EXPECT_LT(t->eintrag(0), 0) << "the upper half of period 2 toggles period 1's link";
    auto e = t->eintraege();
    // The refused link is forced into a copy of the entries, and the picture name still ends as it
    // does without one.
    e[105] = -e[105];
    EXPECT_EQ(Automatiktabelle::bildName(e, 105).right(1), QStringLiteral("W"));
}

TEST_F(AutomatiktabelleTest, ClickInTheLinkStripTogglesAndInTheNumberStartsADrag)
{
    AutoMatrix matrix;
    matrix.setTabelle(t);
    // Lower half of the strip of Monday period 1.
    EXPECT_TRUE(matrix.klick(QPoint(40, 15)));
    EXPECT_LT(t->eintrag(0), 0);
    EXPECT_FALSE(matrix.klick(QPoint(400, 15)));
    EXPECT_EQ(AutoMatrix::zelleBei(QPoint(45, 23)), 8);
}

} // namespace
