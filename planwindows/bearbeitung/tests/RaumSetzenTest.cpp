/*
 * Checks giving lessons a room through planaktion::raumSetzen, from the plain case to a swap with
 * the lesson that holds the room. The expected effects go beyond the lessons: the course's allowed
 * rooms grow when needed, occupancy follows, and undo takes the change back. A scripted Antworten
 * stands in for the user wherever a swap must be confirmed.
 */
#include "Planaktionen.h"

#include "Planschule.h"

using planaktion::Ausgang;

TEST_F(Planschule, RoomGoesToTheLessonsAndANewRoomIsAllowed)
{
    Raum* r1 = raum("R1", 1);
    Raum* r2 = raum("R2", 2);
    Kurs* k = kurs({lehrer("A")}, {}, {r1});
    Setzung* s1 = setzung(k, 1, 1, r1);
    Setzung* s2 = setzung(k, 2, 2);
    Antworten keine;
    EXPECT_EQ(planaktion::raumSetzen({s1, s2}, r2, keine, stand()), Ausgang::ausgefuehrt);
    EXPECT_EQ(s1->raum(), r2);
    EXPECT_EQ(s2->raum(), r2);
    // r2 was not among the course's rooms; setting it adds it, and the undo below removes it again
    // along with the lessons' new rooms.
    EXPECT_TRUE(k->raeume().contains(r2));
    EXPECT_TRUE(r2->besetztInWoche(1, 2, 2));
    EXPECT_EQ(ctx.undoName(), QStringLiteral("Raum setzen"));
    ctx.undo();
    EXPECT_EQ(s1->raum(), r1);
    EXPECT_EQ(s2->raum(), nullptr);
    EXPECT_FALSE(k->raeume().contains(r2));
}

// The room is held by another lesson at that time: "Ok" swaps, "Abbrechen" leaves both.
TEST_F(Planschule, RoomHeldByAnotherLessonIsSwappedOnlyWhenConfirmed)
{
    Raum* r1 = raum("R1", 1);
    Raum* r2 = raum("R2", 2);
    Kurs* k = kurs({lehrer("A")}, {}, {r1, r2});
    Kurs* m = kurs({lehrer("B")}, {}, {r2});
    Setzung* s = setzung(k, 1, 1, r1);
    Setzung* inhaber = setzung(m, 1, 1, r2);
    Antworten nein{antwort::abbrechen};
    // A declined swap reports nichts, and the room swap sheet is the one question asked.
    EXPECT_EQ(planaktion::raumSetzen({s}, r2, nein, stand()), Ausgang::nichts);
    EXPECT_EQ(s->raum(), r1);
    ASSERT_EQ(nein.gefragt.size(), 1U);
    EXPECT_EQ(nein.gefragt[0].art, Blattart::raumtausch);
    EXPECT_TRUE(nein.gefragt[0].ueberschrift.startsWith(QStringLiteral("Raumtausch\nMontag")));

    // The lesson in R2 gets R1, which its course did not allow yet; a substitution that already
    // used R1 there loses it.
    Vertretung* v = vertretung(setzung(kurs({lehrer("C")}, {}, {}), 1, 1), nullptr, r1);
    Antworten ja{antwort::ok};
    EXPECT_EQ(planaktion::raumSetzen({s}, r2, ja, stand()), Ausgang::ausgefuehrt);
    EXPECT_EQ(s->raum(), r2);
    EXPECT_EQ(inhaber->raum(), r1);
    EXPECT_TRUE(m->raeume().contains(r1));
    EXPECT_EQ(v->raum(), nullptr);
    // One undo reverses both halves of the swap.
    ctx.undo();
    EXPECT_EQ(s->raum(), r1);
    EXPECT_EQ(inhaber->raum(), r2);
}

TEST_F(Planschule, RoomOfEveryVersionWhenActingOnAllVersions)
{
    Raum* r = raum("R");
    Kurs* k = kurs({lehrer("A")}, {}, {r});
    Setzung* s1 = setzung(k, 1, 1, nullptr, 1);
    Setzung* s3 = setzung(k, 1, 1, nullptr, 3);
    Antworten keine;
    planaktion::raumSetzen({s1}, r, keine, stand(true));
    // Only s1 was passed; s3, the same course at the same slot in version 3, is reached through
    // stand(true).
    EXPECT_EQ(s3->raum(), r);
    EXPECT_TRUE(r->besetztInWoche(3, 1, 1));
}

TEST_F(Planschule, SwappingWithALessonWithoutRoomLeavesTheOtherWithout)
{
    Raum* r = raum("R");
    Kurs* k = kurs({lehrer("A")}, {}, {r});
    Setzung* s = setzung(k, 1, 1);
    Setzung* inhaber = setzung(kurs({lehrer("B")}, {}, {r}), 1, 1, r);
    Antworten ja{antwort::ok};
    // s has no room to give in exchange, so the swap is carried out one way only.
    EXPECT_EQ(planaktion::raumSetzen({s}, r, ja, stand()), Ausgang::ausgefuehrt);
    EXPECT_EQ(s->raum(), r);
    EXPECT_EQ(inhaber->raum(), nullptr);
}
