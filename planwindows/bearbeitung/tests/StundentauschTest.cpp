/*
 * Checks planaktion::stundenTauschen, which exchanges two slots for the whole school once the
 * question is answered with ja. Lessons travel in both directions and in all three versions even
 * when stand() names just the edited one, while the lifting of a class's blocks depends on that
 * state. The tests fill the slots (1, 1) and (2, 3) as needed, call the swap and read places,
 * occupancy, blocks and substitutions back.
 */
#include "Planaktionen.h"

#include "Planschule.h"

using planaktion::Ausgang;

TEST_F(Planschule, SlotSwapTakesEveryLessonOfTheSchoolInEveryVersion)
{
    Raum* r = raum("R");
    Lehrer* a = lehrer("A");
    Kurs* k = kurs({a}, {}, {r});
    Lehrer* b = lehrer("B");
    Kurs* m = kurs({b}, {}, {});
    // A fixed lesson travels too, and keeps both its fixing and its room.
    Setzung* montag = setzung(k, 1, 1, r, 1, true);
    Setzung* montag3 = setzung(m, 1, 1, nullptr, 3);
    Setzung* dienstag = setzung(m, 2, 3, nullptr, 2);
    Setzung* sonst = setzung(k, 4, 4, r);
    sperre(a, 2, 3);
    // This block belongs to a course in version 2, while version 1 is edited; it is lifted all the
    // same, unlike a class's block in the next test.
    sperre(k, 1, 1, 2);

    Antworten skript{antwort::ja};
    EXPECT_EQ(planaktion::stundenTauschen(*schule, 1, 1, 2, 3, skript, stand()), Ausgang::ausgefuehrt);
    ASSERT_EQ(skript.gefragt.size(), 1U);
    EXPECT_EQ(skript.gefragt[0].kursZeile, QStringLiteral("Sollen diese Stunden für die gesamte Schule vertauscht werden?"));
    EXPECT_EQ(platz(montag), std::make_pair(2, 3));
    EXPECT_EQ(platz(montag3), std::make_pair(2, 3));
    EXPECT_EQ(platz(dienstag), std::make_pair(1, 1));
    EXPECT_EQ(platz(sonst), std::make_pair(4, 4));
    EXPECT_TRUE(b->besetztInWoche(3, 2, 3));
    EXPECT_TRUE(b->freiInWoche(3, 1, 1));
    EXPECT_TRUE(b->besetztInWoche(2, 1, 1));
    EXPECT_TRUE(montag->fixiert());
    EXPECT_EQ(montag->raum(), r);
    EXPECT_FALSE(a->gesperrtInWoche(1, 2, 3));
    EXPECT_FALSE(k->gesperrtInWoche(2, 1, 1));
    EXPECT_EQ(ctx.undoName(), QStringLiteral("Stunden vertauschen"));
    ctx.undo();
    EXPECT_EQ(platz(montag), std::make_pair(1, 1));
    EXPECT_EQ(platz(dienstag), std::make_pair(2, 3));
    EXPECT_TRUE(a->gesperrtInWoche(1, 2, 3));
}

// Teachers', classes' and rooms' blocks go in the version being edited, or in every version.
TEST_F(Planschule, SlotSwapLiftsBlocksOfTheVersionsActedOn)
{
    Klasse* c = klasse("5a");
    sperre(c, 1, 1, 1);
    sperre(c, 2, 3, 2);
    Antworten ja{antwort::ja, antwort::ja};
    // Version 1 is edited, so its block at (1, 1) goes and the one in version 2 stays until the
    // second call, which uses up the second ja.
    planaktion::stundenTauschen(*schule, 1, 1, 2, 3, ja, stand(false));
    EXPECT_FALSE(c->gesperrtInWoche(1, 1, 1));
    EXPECT_TRUE(c->gesperrtInWoche(2, 2, 3));
    planaktion::stundenTauschen(*schule, 1, 1, 2, 3, ja, stand(true));
    EXPECT_FALSE(c->gesperrtInWoche(2, 2, 3));
}

TEST_F(Planschule, SlotSwapAnsweredNoChangesNothing)
{
    Setzung* s = setzung(kurs({lehrer("A")}, {}, {}), 1, 1);
    Antworten skript{antwort::nein};
    EXPECT_EQ(planaktion::stundenTauschen(*schule, 1, 1, 2, 3, skript, stand()), Ausgang::nichts);
    EXPECT_EQ(platz(s), std::make_pair(1, 1));
    EXPECT_FALSE(ctx.canUndo());
}

// Every lesson of a slot travels with the others, so the cleaning matters where a substitution
// already clashed: it is cleaned at the slot the lessons arrive at, as after any other move.
TEST_F(Planschule, SlotSwapFreesTeachersAndRoomsFromSubstitutionsAtTheNewSlot)
{
    Lehrer* a = lehrer("A");
    Raum* r = raum("R");
    setzung(kurs({a}, {}, {r}), 1, 1, r);
    Setzung* vertreten = setzung(kurs({lehrer("B")}, {}, {}), 1, 1);
    // The substitution names A and R at (1, 1), where A's own lesson already uses both. Both
    // lessons move to (2, 3), the clash moves along, and the substitution loses its teacher and
    // room there.
    Vertretung* v = vertretung(vertreten, a, r);
    Antworten skript{antwort::ja};
    planaktion::stundenTauschen(*schule, 1, 1, 2, 3, skript, stand());
    EXPECT_EQ(platz(vertreten), std::make_pair(2, 3));
    EXPECT_EQ(v->lehrer(), nullptr);
    EXPECT_EQ(v->raum(), nullptr);
}
