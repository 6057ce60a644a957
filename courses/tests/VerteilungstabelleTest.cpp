/*
 * Checks how a distribution table lays out courses in rows and columns and how it follows edits. A
 * step runs through schritt, which catches the change set the context announces; aktualisiere
 * turns that into the cells and headings to redraw, or asks for a new layout. In the latter case
 * the caller has to call baueAuf before reading the table again. Tests of edits call aufbauFertig
 * first, so that each step is announced on its own.
 */
#include "Verteilungstabelle.h"

#include "Kursbearbeitung.h"
#include "Kursschule.h"

namespace {

using Position = Verteilungstabelle::Position;

class VerteilungstabelleTest : public Kursschule {
protected:
    Lehrer* a = nullptr;
    Lehrer* b = nullptr;
    Klasse* k5a = nullptr;
    Klasse* k5b = nullptr;
    Fach* m = nullptr;
    Fach* d = nullptr;

    void SetUp() override
    {
        Kursschule::SetUp();
        a = lehrer("A", 1);
        b = lehrer("B", 2);
        k5a = klasse("5a", 1);
        k5b = klasse("5b", 2);
        m = fach("M", 1, {a, b});
        d = fach("D", 2, {a});
    }

    // The changes of one step, as a window hears them.
    template <class F>
    store::ChangeSet schritt(F&& f)
    {
        // Each announcement overwrites the one before, so f should make a single step; if nothing
        // is announced, an empty set comes back.
        store::ChangeSet gehoert;
        auto abo = ctx.subscribe([&](const store::ChangeSet& c) { gehoert = c; });
        f();
        return gehoert;
    }
};

TEST_F(VerteilungstabelleTest, RowGroupsAsHighAsTheFullestCell)
{
    for (int i = 0; i < 2; ++i)
        mitFach(kurs({a}, {k5b}, {}), m);
    for (int i = 0; i < 3; ++i)
        mitFach(kurs({a}, {k5b}, {}), d);
    Verteilungstabelle t(*uv(true, {k5a, k5b, m, d}));
    // 5a has no course and still keeps one row. 5b has two courses in M and three in D, so its
    // group is 3 rows high and the table 4 in all.
    EXPECT_EQ(t.zeilenZahlen(), (std::vector<int>{1, 3}));
    EXPECT_EQ(t.zeilenSumme(), 4);
    EXPECT_EQ(t.zeilenElement(0), k5a);
    EXPECT_EQ(t.zeilenElement(3), k5b);
    EXPECT_NE(t.zelle(2, 0).kurs, nullptr);
    // Row 3 is the third row of 5b: M has only two courses and leaves it empty, D fills it.
    EXPECT_EQ(t.zelle(3, 0).kurs, nullptr);
    EXPECT_NE(t.zelle(3, 1).kurs, nullptr);

    Verteilungstabelle ohneFaecher(*uv(true, {k5a, k5b}));
    // Without subjects there are no columns, and the classes get no rows either.
    EXPECT_EQ(ohneFaecher.zeilenSumme(), 0);
    EXPECT_EQ(ohneFaecher.spalten(), 0);
}

TEST_F(VerteilungstabelleTest, ACourseShownTwiceIsItalicAfterItsFirstShowing)
{
    Kurs* beide = mitFach(kurs({a, b}, {k5a, k5b}, {}), m);
    Verteilungstabelle uvT(*uv(true, {k5b, k5a, m}));
    EXPECT_EQ(uvT.zellenVon(beide), (std::vector<Position>{{0, 0}, {1, 0}}));
    EXPECT_FALSE(uvT.zelle(0, 0).italic);
    EXPECT_TRUE(uvT.zelle(1, 0).italic);

    // Teacher-class: rows of teachers, columns of classes; fill order teacher, then class.
    Verteilungstabelle lkT(*uv(false, {a, b, k5a, k5b}));
    EXPECT_EQ(lkT.zeilenSumme(), 2);
    EXPECT_EQ(lkT.spalten(), 2);
    EXPECT_FALSE(lkT.zelle(0, 0).italic);
    // Two teachers and two classes put the one course into 2 * 2 = 4 cells, and all but the first
    // filled are italic.
    for (const Position& p : {Position{0, 1}, Position{1, 0}, Position{1, 1}})
        EXPECT_TRUE(lkT.zelle(p.first, p.second).italic) << p.first << "," << p.second;
}

TEST_F(VerteilungstabelleTest, OneCourseEditRedrawsOnlyItsCellsAndHeadings)
{
    Kurs* k1 = mitFach(kurs({a}, {k5a}, {}), m);
    Kurs* k2 = mitFach(kurs({b}, {k5b}, {}), d);
    Verteilungstabelle t(*uv(true, {k5a, k5b, m, d}));
    aufbauFertig();

    auto aenderung = t.aktualisiere(schritt([&] { kursbearbeitung::setzeStundenzahl(*k1, 5, false); }));
    EXPECT_FALSE(aenderung.neuerAufbau);
    EXPECT_EQ(aenderung.zellen, (std::vector<Position>{{0, 0}}));
    // The heading of the row is reported as well as the cell, though only the hours of the course
    // changed.
    EXPECT_EQ(aenderung.zeilenKoepfe, std::vector<int>{0});

    // Moving a course to another class moves its cell; the old one empties.
    aenderung = t.aktualisiere(schritt([&] { kursbearbeitung::setzeKlassen(*k2, {k5a}); }));
    EXPECT_FALSE(aenderung.neuerAufbau);
    EXPECT_EQ(t.zelle(1, 1).kurs, nullptr);
    EXPECT_EQ(t.zelle(0, 1).kurs, k2);
    // Both the cell it enters and the one it leaves must be redrawn. The target was empty, so its
    // single row is enough and the layout stays.
    EXPECT_EQ(aenderung.zellen, (std::vector<Position>{{0, 1}, {1, 1}}));

    // A second course in a one-row cell needs a new layout.
    aenderung = t.aktualisiere(schritt([&] { kursbearbeitung::setzeLehrerInZelle(*schule, nullptr, m, k5a, {a}); }));
    EXPECT_TRUE(aenderung.neuerAufbau);
    t.baueAuf();
    EXPECT_EQ(t.zeilenZahlen(), (std::vector<int>{2, 1}));

    // Deleting a course empties its cells.
    aenderung = t.aktualisiere(schritt([&] { kursbearbeitung::entferneKurse(*schule, {k1}); }));
    // A cell that loses a course does not call for a new layout; only a lack of rows did so above.
    EXPECT_FALSE(aenderung.neuerAufbau);
    EXPECT_TRUE(t.zellenVon(k1).empty());
    ctx.undo();
}

TEST_F(VerteilungstabelleTest, ACourseLetGoBeforeItsDeletionLeavesNoGap)
{
    Kurs* erster = mitFach(kurs({a}, {k5a}, {}, 3, 1), m);
    Kurs* zweiter = mitFach(kurs({b}, {k5a}, {}, 3, 2), m);
    Verteilungstabelle t(*uv(true, {k5a, m}));
    aufbauFertig();
    ASSERT_EQ(t.zellenVon(zweiter), (std::vector<Position>{{1, 0}}));
    // Letting go only clears the cell, so the table no longer points to the course, and zweiter
    // stays in row 1 for now. The update after the deletion moves it up to row 0.
    t.lasseLos({erster});
    EXPECT_EQ(t.zelle(0, 0).kurs, nullptr);
    const auto aenderung = t.aktualisiere(schritt([&] { kursbearbeitung::entferneKurse(*schule, {erster}); }));
    EXPECT_FALSE(aenderung.neuerAufbau);
    EXPECT_EQ(t.zelle(0, 0).kurs, zweiter);
    EXPECT_EQ(t.zelle(1, 0).kurs, nullptr);
}

TEST_F(VerteilungstabelleTest, ChangedTableOrCommandRowsNeedANewLayout)
{
    UV* u = uv(true, {k5a, k5b, m});
    Verteilungstabelle t(*u);
    // The extra row goes to the second group, 5b. It belongs to the present layout only: after
    // baueAuf the groups are back to 1 and 1.
    t.zeileHinzufuegen(1);
    EXPECT_EQ(t.zeilenZahlen(), (std::vector<int>{1, 2}));
    aufbauFertig();
    const auto aenderung = t.aktualisiere(schritt([&] {
        // The bare link is wrapped in an action, so that it is announced as one step like the
        // course edits.
        store::Context::Action x(ctx, QStringLiteral("Fach"));
        u->link(UV::Key::faecher, d);
    }));
    EXPECT_TRUE(aenderung.neuerAufbau);
    t.baueAuf();
    EXPECT_EQ(t.spalten(), 2);
    EXPECT_EQ(t.zeilenZahlen(), (std::vector<int>{1, 1}));
}

} // namespace
