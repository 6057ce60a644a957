/*
 * Pins down the sizes of table cells and windows, the numbering of list layouts, and the steps
 * from a course, element or table to its neighbour. The first two tests are plain arithmetic and
 * need no school; the neighbour tests build one, since wrapping around depends on which records
 * exist.
 */
#include "Nachbarn.h"
#include "Tabellenmasse.h"

#include "Kursschule.h"

namespace {

TEST(TabellenmasseTest, CellsAndWindowSizes)
{
    using namespace tabellenmasse;
    EXPECT_EQ(zellgroesse(20, 10, 12, true), QSize(40, 17));
    EXPECT_EQ(zellgroesse(20, 10, 12, false), QSize(73, 21));
    EXPECT_EQ(zellgroesse(60, 20, 30, false), QSize(82, 30));
    const QSize z(73, 21);
    // Each cell takes its width and one more point: 10 * 74 + 114 = 854. With 3 in place of 10 the
    // sum would be 336, so the smallest width of 444 holds instead, the same that kleinsterInhalt
    // gives for this cell.
    EXPECT_EQ(groessterInhalt(z, 10, 12, false, false), QSize(854, 379));
    EXPECT_EQ(groessterInhalt(z, 10, 12, false, true), QSize(853, 379));
    EXPECT_EQ(groessterInhalt(z, 3, 12, false, false).width(), 444);
    EXPECT_EQ(kleinsterInhalt(z, false, false, 22), QSize(444, 3 * 22 + 93 + 22));
    EXPECT_EQ(kleinsterInhalt(QSize(140, 21), true, true, 22).width(), 140 + 3 * 141 + 40);
    // 10 points into the third column of 73-point cells.
    EXPECT_TRUE(imWertBereich(2 * 74 + 10, 73, 9));
    EXPECT_FALSE(imWertBereich(2 * 74 + 10, 73, 8));
}

TEST(TabellenmasseTest, ListLayoutsAreClampedToTheExistingVariants)
{
    using namespace listenlayout;
    EXPECT_EQ(nummer(0, 0), 0);
    // Five variants belong to each kind, so the number is 5 * 1 + 4 = 9. Both arguments are
    // clamped first: 7 and -3 become 1 and 0, giving 5, and -1 and 99 become 0 and 4, giving 4.
    EXPECT_EQ(nummer(1, 4), 9);
    EXPECT_EQ(nummer(7, -3), 5);
    EXPECT_EQ(nummer(-1, 99), 4);
    EXPECT_NE(std::find(spalten(9).begin(), spalten(9).end(), 15), spalten(9).end());
    EXPECT_EQ(std::find(spalten(0).begin(), spalten(0).end(), 15), spalten(0).end());
    EXPECT_EQ(depFensterHoehe(4, 1), 212);
    EXPECT_EQ(depFensterHoehe(4, 0), 249);
}

class NachbarnTest : public Kursschule {};

TEST_F(NachbarnTest, StepsWrapThroughTheElementsCourses)
{
    Lehrer* a = lehrer("A", 1);
    Lehrer* b = lehrer("B", 2);
    Kurs* k1 = kurs({a}, {}, {}, 1, 1);
    Kurs* k2 = kurs({a}, {}, {}, 1, 2);
    Kurs* fremd = kurs({b}, {}, {}, 1, 3);
    // A has two courses, so a step forward from the last returns to the first, and a step back
    // from the first gives the last.
    EXPECT_EQ(nachbarn::kurs(*k2, a, 1), k1);
    EXPECT_EQ(nachbarn::kurs(*k1, a, -1), k2);
    // A course that is not among the element's courses has no neighbour there. With a null element
    // the step runs through all courses of the school, so k2 leads to fremd.
    EXPECT_EQ(nachbarn::kurs(*fremd, a, 1), nullptr);
    EXPECT_EQ(nachbarn::kurs(*k2, nullptr, 1), fremd);
    EXPECT_EQ(nachbarn::kurs(*k1, k2, 1), nullptr);
    // A sole course is its own neighbour, not null, so callers must expect to get the same course
    // back.
    EXPECT_EQ(nachbarn::kurs(*fremd, b, 1), fremd);
    EXPECT_EQ(nachbarn::element(*b, 1), a);
    EXPECT_EQ(nachbarn::element(*a, -1), b);
}

TEST_F(NachbarnTest, TablesThatCannotBeShown)
{
    auto tabelle = [&](bool fachorientiert) {
        UV* u = ctx.insert<UV>();
        u->setSchule(schule);
        u->setFachorientiert(fachorientiert);
        return u;
    };
    UV* fa = tabelle(true);
    UV* le = tabelle(false);
    EXPECT_EQ(fa->tabellenFehler().code, 100);
    EXPECT_EQ(le->tabellenFehler().text, "Keine Lehrer zur Anzeige vorhanden.");
    le->link(UV::Key::lehrer, lehrer("A"));
    // Teachers alone are not enough: the code changes from the missing teachers to 101 and becomes
    // 0 only once a class is linked as well.
    EXPECT_EQ(le->tabellenFehler().code, 101);
    le->link(UV::Key::klassen, klasse("5a"));
    EXPECT_EQ(le->tabellenFehler().code, 0);
    // The step wraps from the last table to the first and does not skip fa, which still has
    // nothing to show.
    EXPECT_EQ(nachbarn::tabelle(*le, 1), fa);
}

} // namespace
