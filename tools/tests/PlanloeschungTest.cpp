/*
 * Checks the deletion of lessons in two stages: a selection by kind of element and number range
 * yields courses, and an order made of these courses, a cell mask and options decides which of
 * their lessons go. The shared plan has one uncoupled course with a plain, a fixed and a
 * second-version lesson, and two coupled courses with one lesson each at the same time. Tests that
 * delete repeatedly undo each run, so each case meets the full plan.
 */
#include "Planloeschung.h"
#include "Werkzeugschule.h"

namespace {

class PlanloeschungTest : public Werkzeugschule {
protected:
    Lehrer* a = nullptr;
    Lehrer* b = nullptr;
    Raum* r1 = nullptr;
    Raum* r2 = nullptr;
    Kurs* einzeln = nullptr;  // teacher a, room r1 allowed
    Kurs* gekoppelt = nullptr; // teacher a, coupled with `partner`
    Kurs* partner = nullptr;   // teacher b

    void SetUp() override
    {
        Werkzeugschule::SetUp();
        a = lehrer("A", 1);
        b = lehrer("B", 2);
        Klasse* k = klasse("5a", 1);
        r1 = raum("R1", 1);
        r2 = raum("R2", 2);
        einzeln = kurs({a}, {k}, {r1}, 3, 1);
        gekoppelt = kurs({a}, {k}, {}, 3, 2);
        partner = kurs({b}, {k}, {}, 3, 3);
        koppeln({gekoppelt, partner});
        // Monday 1 stands in r2 although the course allows r1, Tuesday 1 is fixed, and Wednesday 1
        // belongs to version 2. Each lesson thus answers to a different option or selection.
        setzung(einzeln, 1, 1, r2);
        setzung(einzeln, 2, 1, nullptr, 1, true);
        setzung(einzeln, 3, 1, nullptr, 2);
        setzung(gekoppelt, 4, 1);
        setzung(partner, 4, 1);
        fertig();
    }

    // The mask starts with every cell marked and the options keep their defaults, so a test
    // changes only what it is about.
    Planloeschung::Auftrag auftrag(std::vector<Kurs*> kurse) const
    {
        Planloeschung::Auftrag x;
        x.kurse = std::move(kurse);
        x.maske.fill(true);
        return x;
    }
};

TEST_F(PlanloeschungTest, DefaultsClearUncoupledCoursesInTheEditedVersionAndOneUndoBringsThemBack)
{
    const int geloescht = Planloeschung::loesche(schule, auftrag(Planloeschung::kurse(schule, 6, 0, 0)));
    // The two are Monday 1 and the fixed Tuesday 1: by default a fixed lesson goes as well.
    // Wednesday 1 stays because it is in version 2.
    EXPECT_EQ(geloescht, 2);
    EXPECT_EQ(einzeln->anzahlAktuelleSetzungen(), 0);
    EXPECT_EQ(einzeln->anzahlSetzungenInWoche(2), 1);
    EXPECT_EQ(gekoppelt->anzahlAktuelleSetzungen(), 1);
    EXPECT_EQ(ctx.undoName(), QStringLiteral("Pläne löschen"));
    ctx.undo();
    EXPECT_EQ(einzeln->anzahlAktuelleSetzungen(), 2);
    EXPECT_TRUE(einzeln->besetztAnTag(1, 1));
}

TEST_F(PlanloeschungTest, OptionsDecideWhatGoes)
{
    struct Fall {
        const char* name;
        std::function<void(Planloeschung::Auftrag&)> setze;
        int einzelnDanach, einzelnInVersion2, partnerDanach;
    };
    // The numbers are the lessons left of `einzeln` in the edited version, of `einzeln` in version
    // 2, and of `partner`. Sparing fixed lessons leaves Tuesday 1, and unmarking cell 0 leaves
    // Monday 1, hence 1 in both cases.
    const std::vector<Fall> faelle = {
        {"fixed lessons stay", [](auto& x) { x.ohneFixiert = true; }, 1, 1, 1},
        {"every version", [](auto& x) { x.alleVersionen = true; }, 0, 0, 1},
        {"with the coupling", [](auto& x) { x.mitKopplung = true; }, 0, 1, 0},
        {"unmarked Monday 1", [](auto& x) { x.maske[0] = false; }, 1, 1, 1},
    };
    for (const Fall& f : faelle) {
        // The same selection serves all cases. As the coupling option clears `partner` from it,
        // the coupled courses are spared by the deletion, not by the selection.
        auto x = auftrag(Planloeschung::kurse(schule, 6, 0, 0));
        f.setze(x);
        Planloeschung::loesche(schule, x);
        EXPECT_EQ(einzeln->anzahlAktuelleSetzungen(), f.einzelnDanach) << f.name;
        EXPECT_EQ(einzeln->anzahlSetzungenInWoche(2), f.einzelnInVersion2) << f.name;
        EXPECT_EQ(partner->anzahlAktuelleSetzungen(), f.partnerDanach) << f.name;
        ctx.undo();
    }
}

TEST_F(PlanloeschungTest, RangesCollectCoursesOfTheElementsBetweenTheBounds)
{
    // Both bounds are included: 1 to 1 finds teacher A, 0 to 9 adds teacher B, and 3 to 9 matches
    // no teacher's number.
    EXPECT_EQ(Planloeschung::kurse(schule, 1, 1, 1), (std::vector<Kurs*>{einzeln, gekoppelt}));
    EXPECT_EQ(Planloeschung::kurse(schule, 1, 0, 9), (std::vector<Kurs*>{einzeln, gekoppelt, partner}));
    EXPECT_TRUE(Planloeschung::kurse(schule, 1, 3, 9).empty());
    // A room's courses are those allowed in it, wherever their lessons stand.
    auto x = auftrag(Planloeschung::kurse(schule, 5, 1, 1));
    Planloeschung::loesche(schule, x);
    EXPECT_FALSE(einzeln->besetztAnTag(1, 1));
    // The selection depends on the courses and not on their lessons, so the deletion just made
    // does not affect it.
    EXPECT_EQ(Planloeschung::kurse(schule, 3, 0, 0), (std::vector<Kurs*>{gekoppelt, partner}));
    EXPECT_TRUE(Planloeschung::elemente(schule, 9).empty());
}

TEST_F(PlanloeschungTest, CoupledCourseWithItsCouplingTakesOtherTeachersCoursesAlong)
{
    auto x = auftrag(Planloeschung::kurse(schule, 1, 1, 1));
    // The order lists only teacher A's courses, so `partner` is reached solely through its
    // coupling with `gekoppelt`.
    x.mitKopplung = true;
    Planloeschung::loesche(schule, x);
    EXPECT_EQ(partner->anzahlAktuelleSetzungen(), 0);
}

} // namespace
