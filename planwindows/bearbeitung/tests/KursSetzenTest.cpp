/*
 * Checks placing a course at a day and period through planaktion::kursSetzen. The scenes are built
 * with the Planschule helpers, which clear the undo history, so undoName and canUndo speak of the
 * tested edit alone. Results are read back from the courses' lessons per version and from the
 * teacher's occupancy, then undone to see that one step takes the placements back.
 */
#include "Planaktionen.h"

#include "Planschule.h"

using planaktion::Ausgang;

namespace {
int anzahlInWoche(const Kurs* k, int woche) { return static_cast<int>(k->setzungenInWoche(woche).size()); }
} // namespace

TEST_F(Planschule, SettingPlacesTheCourseWithItsCoupledCourses)
{
    Raum* r1 = raum("R1", 1);
    Raum* r2 = raum("R2", 2);
    Kurs* k = kurs({lehrer("A")}, {}, {r1, r2}, 3, 1);
    Kurs* voll = kurs({lehrer("B")}, {}, {r1}, 1, 2);
    Kurs* partner = kurs({lehrer("C")}, {}, {r1, r2}, 3, 3);
    koppeln({k, voll, partner});
    // voll wants one lesson and has it here at (4, 4), so it misses none and is passed over when
    // its coupling is placed at (2, 2).
    setzung(voll, 4, 4, r1);

    EXPECT_EQ(planaktion::kursSetzen({k, r1, 2, 2, true}, stand()), Ausgang::ausgefuehrt);
    ASSERT_NE(k->aktuelleSetzungAnTag(2, 2), nullptr);
    EXPECT_EQ(k->aktuelleSetzungAnTag(2, 2)->raum(), r1);
    EXPECT_EQ(voll->aktuelleSetzungAnTag(2, 2), nullptr);
    ASSERT_NE(partner->aktuelleSetzungAnTag(2, 2), nullptr);
    EXPECT_EQ(partner->aktuelleSetzungAnTag(2, 2)->raum(), r2); // R1 is taken by then
    EXPECT_EQ(ctx.undoName(), QStringLiteral("Kurs setzen"));
    ctx.undo();
    EXPECT_EQ(anzahlInWoche(k, 1), 0);
    EXPECT_EQ(anzahlInWoche(partner, 1), 0);

    // Without the coupling (Option), the course alone.
    planaktion::kursSetzen({k, nullptr, 3, 3, false}, stand());
    EXPECT_EQ(anzahlInWoche(k, 1), 1);
    EXPECT_EQ(anzahlInWoche(partner, 1), 0);
    EXPECT_EQ(k->aktuelleSetzungAnTag(3, 3)->raum(), nullptr);
}

// Version 2 is edited; versions 1 and 3 get a lesson where the course still misses one.
TEST_F(Planschule, SettingReachesOtherVersionsWhereTheCourseMissesLessons)
{
    aufbau([&] { schule->setAktuelleWoche(2); });
    Kurs* k = kurs({lehrer("A")}, {}, {}, 1);
    // The course wants one lesson, and version 3 already holds it at (5, 5); versions 1 and 2 hold
    // none, so they alone get one at (1, 2).
    setzung(k, 5, 5, nullptr, 3);
    planaktion::kursSetzen({k, nullptr, 1, 2, true}, stand(true));
    EXPECT_NE(k->setzungInWoche(1, 1, 2), nullptr);
    EXPECT_NE(k->setzungInWoche(2, 1, 2), nullptr);
    EXPECT_EQ(k->setzungInWoche(3, 1, 2), nullptr);
    EXPECT_TRUE(k->lehrer().toVector().front()->besetztInWoche(1, 1, 2));
    ctx.undo();
    EXPECT_EQ(k->setzungInWoche(1, 1, 2), nullptr);
}

TEST_F(Planschule, SettingOutsideTheWeekDoesNothing)
{
    Kurs* k = kurs({lehrer("A")}, {}, {});
    // Day 8, period 0 and a null course are each turned down with nichts and leave no undo step.
    EXPECT_EQ(planaktion::kursSetzen({k, nullptr, 8, 1, true}, stand()), Ausgang::nichts);
    EXPECT_EQ(planaktion::kursSetzen({k, nullptr, 1, 0, true}, stand()), Ausgang::nichts);
    EXPECT_EQ(planaktion::kursSetzen({nullptr, nullptr, 1, 1, true}, stand()), Ausgang::nichts);
    EXPECT_FALSE(ctx.canUndo());
}
