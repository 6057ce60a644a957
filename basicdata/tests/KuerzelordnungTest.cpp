/*
 * Tests the ordering rules directly on vectors of elements, without a list model. A move first
 * yields a reordered vector, or nothing if the rows or the target do not fit; numbering is a
 * separate step that writes the positions back to the records. The duplicate check works on the
 * same vector and is told which element is being edited.
 */
#include "Elementarten.h"
#include "Grunddatenschule.h"
#include "Kuerzelordnung.h"

namespace {

class KuerzelordnungTest : public Grunddatenschule {
protected:
    // Five teachers A to E as an imported school numbers them: from 1, with a gap.
    std::vector<Element*> liste;
    void SetUp() override
    {
        Grunddatenschule::SetUp();
        int nr = 1;
        for (const char* k : {"A", "B", "C", "D", "E"}) {
            lehrer(k, nr);
            // Gives the numbers 1, 2, 7, 8 and 9, so a rule that took stored numbers for row
            // positions would fail.
            nr += nr == 2 ? 5 : 1;
        }
        liste = elementarten::elemente(*schule, 0);
    }
    QString folge(const std::vector<Element*>& l) const
    {
        QString s;
        for (const Element* e : l)
            s += e->kuerzel();
        return s;
    }
};

TEST_F(KuerzelordnungTest, DropLandsAtTheRowPositionWhateverTheStoredNumbers)
{
    struct Fall {
        std::vector<int> zeilen;
        int ziel;
        const char* ergebnis;
    };
    // The target is a gap in the old order, from 0 before A to 5 behind E. For rows 0 and 3 with
    // target 2, A and D are lifted out and put in front of C: BADCE. Rows given as 3, 1 still land
    // as B, D, and the gaps on either side of a dragged row change nothing.
    for (const Fall& f : {Fall{{4}, 0, "EABCD"}, Fall{{0}, 5, "BCDEA"}, Fall{{0, 3}, 2, "BADCE"},
                          Fall{{3, 1}, 5, "ACEBD"}, Fall{{2}, 2, "ABCDE"}, Fall{{2}, 3, "ABCDE"}, Fall{{1}, 3, "ACBDE"}}) {
        const auto neu = kuerzelordnung::verschoben(liste, f.zeilen, f.ziel);
        ASSERT_TRUE(neu);
        EXPECT_EQ(folge(*neu), QString::fromLatin1(f.ergebnis)) << f.ziel;
    }
    kuerzelordnung::nummeriere(*kuerzelordnung::verschoben(liste, {4}, 0));
    EXPECT_EQ(folge(elementarten::elemente(*schule, 0)), QStringLiteral("EABCD"));
    EXPECT_EQ(nummern(elementarten::elemente(*schule, 0)), (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST_F(KuerzelordnungTest, DraggedRowsAreCheckedAgainstTheCurrentRows)
{
    struct Fall {
        std::vector<int> zeilen;
        int ziel;
    };
    // In turn: no rows, a row past the end, a negative row, a row named twice, and targets on
    // either side of the valid range 0 to 5.
    for (const Fall& f : {Fall{{}, 0}, Fall{{5}, 0}, Fall{{-1}, 0}, Fall{{1, 1}, 0}, Fall{{0}, 6}, Fall{{0}, -1}})
        EXPECT_FALSE(kuerzelordnung::verschoben(liste, f.zeilen, f.ziel)) << f.ziel;
}

TEST_F(KuerzelordnungTest, AlphabeticalOrderComparesUnicodeValues)
{
    std::vector<Element*> l;
    for (const char* k : {"Äb", "ab", "Zz", "Ab"})
        l.push_back(lehrer(k));
    // Compared by code value, Z (90) comes before a (97), and Ä (196) after both.
    EXPECT_EQ(folge(kuerzelordnung::alphabetisch(l)), QStringLiteral("AbZzabÄb"));
}

TEST_F(KuerzelordnungTest, DuplicateWarningNeverCountsTheElementBeingEdited)
{
    Element* a = liste[0];
    Element* b = liste[1];
    EXPECT_EQ(kuerzelordnung::doppeltesKuerzel(liste, QStringLiteral("A"), a), QString()) << "retyping its own";
    EXPECT_EQ(kuerzelordnung::doppeltesKuerzel(liste, QStringLiteral("B"), a), QStringLiteral("B"));
    EXPECT_EQ(kuerzelordnung::doppeltesKuerzel(liste, QStringLiteral("X"), a), QString());
    b->setKuerzel(QStringLiteral("C"));
    EXPECT_EQ(kuerzelordnung::doppeltesKuerzel(liste, QStringLiteral("X"), a), QStringLiteral("C"))
        << "two others already share one";
    EXPECT_EQ(kuerzelordnung::doppeltesKuerzel(liste, QStringLiteral("X"), b), QString())
        << "the edited one leaves the pair";
}

} // namespace
