/*
 * Checks the questions a course answers before a lesson is placed: whether a slot is free, locked
 * or occupied, whether the coupled courses fit as well, whether rooms are available and how much
 * is left to place. The fixture adds two teachers, a class and two rooms to the small school. Each
 * test runs inside the open action of Setzschule, so records and rules can be changed directly
 * between two checks.
 */
#include "Setzschule.h"

#include <cmath>

namespace {

class SetzbarkeitTest : public Setzschule {
protected:
    Lehrer* a = nullptr;
    Lehrer* b = nullptr;
    Klasse* k5a = nullptr;
    Raum* r1 = nullptr;
    Raum* r2 = nullptr;

    void SetUp() override
    {
        Setzschule::SetUp();
        a = lehrer("A", 1);
        b = lehrer("B", 2);
        k5a = klasse("5a", 1);
        r1 = raum("R1", 1);
        r2 = raum("R2", 2);
    }
};

TEST_F(SetzbarkeitTest, CourseGridLooksAtEveryVersionWhenActionsApplyToAll)
{
    Kurs* k = kurs({a}, {k5a}, {r1});
    // The lock is in version 2 and the lesson in version 3, so the grid of the edited version 1
    // shows neither until the rule makes actions apply to all versions.
    sperre(k, 1, 1, 2);
    setzung(k, 1, 2, r1, 3);
    EXPECT_TRUE(k->freiAnTag(1, 1));
    EXPECT_FALSE(k->gesperrtAnTag(1, 1));
    EXPECT_FALSE(k->besetztAnTag(1, 2));
    // The version comes first here, while sperre and setzung take it last.
    EXPECT_TRUE(k->gesperrtInWoche(2, 1, 1));
    EXPECT_TRUE(k->besetztInWoche(3, 1, 2));

    setzeRegel(schule, &Regeln::gleichzeitig, true);
    EXPECT_FALSE(k->freiAnTag(1, 1));
    EXPECT_TRUE(k->gesperrtAnTag(1, 1));
    // This slot is locked but holds no lesson; the two states stay apart even across versions.
    EXPECT_FALSE(k->besetztAnTag(1, 1));
    EXPECT_TRUE(k->besetztAnTag(1, 2));
}

TEST_F(SetzbarkeitTest, FullyPlacedCourseIsPlaceableAnywhere)
{
    Kurs* k = kurs({a}, {k5a}, {r1}, 1);
    sperre(k, 3, 3);
    EXPECT_FALSE(k->setzbarAnTag(3, 3, false));
    setzung(k, 1, 1, r1);
    EXPECT_FALSE(k->nichtGanzGesetzt());
    // The course has one weekly lesson and it is placed, so even the locked slot is accepted. Day
    // 0 is outside the grid and stays refused.
    EXPECT_TRUE(k->setzbarAnTag(3, 3, false));
    EXPECT_FALSE(k->setzbarAnTag(0, 3, false));
}

TEST_F(SetzbarkeitTest, ClassMayHoldLessonsOfTheOwnCouplingOnly)
{
    Kurs* k = kurs({a}, {k5a}, {r1});
    Kurs* partner = kurs({b}, {k5a}, {r2});
    koppeln({k, partner});
    setzung(partner, 2, 2, r2);
    // The partner's lesson occupies the class, but it belongs to the same coupling and does not
    // block the slot. The stricter kompriSetzbarAnTag refuses it all the same.
    EXPECT_TRUE(k->setzbarAnTag(2, 2, false));
    EXPECT_FALSE(k->kompriSetzbarAnTag(2, 2));

    Kurs* fremd = kurs({lehrer("C")}, {k5a}, {});
    // This makes a second coupling with the same Kuerzel; the equal name does not join the
    // courses, so the lesson of fremd blocks the class.
    koppeln({fremd});
    setzung(fremd, 2, 2);
    EXPECT_FALSE(k->setzbarAnTag(2, 2, false));

    // Together with the coupling every course must fit; the teacher of the partner is taken here.
    setzung(kurs({b}, {}, {}), 4, 4);
    EXPECT_TRUE(k->setzbarAnTag(4, 4, false));
    EXPECT_FALSE(k->setzbarAnTag(4, 4, true));
}

TEST_F(SetzbarkeitTest, CouplingNeedsDistinctFreeRooms)
{
    Kurs* k1 = kurs({a}, {}, {r1});
    Kurs* k2 = kurs({b}, {}, {r1});
    Kurs* ohneRaum = kurs({lehrer("C")}, {}, {});
    koppeln({k1, k2, ohneRaum});
    EXPECT_TRUE(k1->raumFreiAnTag(1, 1));
    EXPECT_TRUE(k2->raumFreiAnTag(1, 1));
    EXPECT_TRUE(ohneRaum->raumFreiAnTag(1, 1));
    // Each course alone finds r1 free, but k1 and k2 cannot both have it. The course without rooms
    // needs none and does not stand in the way.
    EXPECT_FALSE(k1->raumKopplFreiAnTag(1, 1));

    k2->link(Kurs::Key::raeume, r2);
    // Now a split exists: r1 for k1 and r2 for k2. Locking r2 in version 2 breaks it for that
    // version only.
    EXPECT_TRUE(k1->raumKopplFreiAnTag(1, 1));
    EXPECT_TRUE(k1->raumKopplFreiInWoche(2, 1, 1));
    sperre(r2, 1, 1, 2);
    EXPECT_TRUE(k1->raumKopplFreiAnTag(1, 1));
    EXPECT_FALSE(k1->raumKopplFreiInWoche(2, 1, 1));
}

TEST_F(SetzbarkeitTest, AutomaticPlacementAddsRoomsUnlessTheyDoNotMatter)
{
    Kurs* k = kurs({a}, {k5a}, {r1});
    sperre(r1, 1, 1);
    // setzbarAnTag does not look at rooms, so the locked r1 matters only to the automatic check.
    EXPECT_TRUE(k->setzbarAnTag(1, 1, true));
    EXPECT_FALSE(k->autoSetzbarAnTag(1, 1, true));
    setzeRegel(schule, &Regeln::raumUnwichtig, true);
    EXPECT_TRUE(k->autoSetzbarAnTag(1, 1, true));
}

TEST_F(SetzbarkeitTest, StillToPlace)
{
    Kurs* k = kurs({a}, {k5a}, {r1}, 4);
    setzung(k, 1, 1, r1);
    setzung(k, 1, 2, r1);
    // Two of four lessons are placed in version 1, hence 50 percent; version 2 has none of its
    // four.
    EXPECT_DOUBLE_EQ(k->prozenteGesetzt(), 50.0);
    EXPECT_TRUE(k->nichtGanzGesetztInWoche(1));
    EXPECT_TRUE(k->nichtGanzGesetztInWoche(2));

    k->setNichtVerplanen(true);
    // A course excluded from planning counts as done here, while the question for a single version
    // still goes by the numbers.
    EXPECT_FALSE(k->nichtGanzGesetzt());
    EXPECT_TRUE(k->nichtGanzGesetztInWoche(1));

    // Without weekly lessons the percentage stays a plain number.
    k->aktuelleStunde()->setWert(0);
    EXPECT_EQ(k->prozenteGesetzt(), 0.0);
    EXPECT_FALSE(k->nichtGanzGesetztInWoche(1));
    // Made without the helper, so it has neither a school nor weekly lessons in any version.
    Kurs* ohneStunden = ctx.insert<Kurs>();
    EXPECT_TRUE(std::isfinite(ohneStunden->prozenteGesetzt()));
    EXPECT_FALSE(ohneStunden->nichtGanzGesetztInWoche(1));
}

} // namespace
