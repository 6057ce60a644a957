/*
 * Exercises three edits on lessons already placed: deleting them or just their room, fixing them,
 * and choosing which course of a coupling a plan shows. Deleting takes a question object, here an
 * Antworten script whose recorded sheets are inspected afterwards; the other two edits are called
 * without one. Whether counterparts in other versions are touched depends on the flag handed to
 * stand().
 */
#include "Planaktionen.h"

#include "Planschule.h"

using planaktion::Ausgang;

TEST_F(Planschule, DeletingAnUncoupledLessonAsksNothing)
{
    Kurs* k = kurs({lehrer("A")}, {}, {});
    Setzung* s1 = setzung(k, 1, 1, nullptr, 1);
    setzung(k, 1, 1, nullptr, 2);
    // The script is empty, so a question would add a test failure and be answered with abbrechen;
    // the test thus also proves that none is asked.
    Antworten keine;
    EXPECT_EQ(planaktion::loeschen(*s1, false, keine, stand(true)), Ausgang::ausgefuehrt);
    // Only s1 was passed; its counterpart at the same slot in version 2 goes too because
    // stand(true) acts on all versions.
    EXPECT_EQ(k->anzahlSetzungen(), 0);
    EXPECT_EQ(ctx.undoName(), QStringLiteral("Kurs löschen"));
    ctx.undo();
    EXPECT_EQ(k->anzahlSetzungen(), 2);
}

TEST_F(Planschule, DeletingACoupledLessonFollowsTheCouplingSheet)
{
    // One row per answer: the code given, the expected outcome, the lessons left of the two
    // placed, and the undo name, where nullptr means no undo step may exist.
    struct Fall {
        int antwort;
        Ausgang ausgang;
        int uebrig;
        const char* undoName;
    };
    const Fall faelle[] = {
        {antwort::kurs, Ausgang::ausgefuehrt, 1, "Kurs löschen"},
        {antwort::kopplung, Ausgang::ausgefuehrt, 0, "gekoppelte Kurse löschen"},
        {antwort::abbrechen, Ausgang::abgebrochen, 2, nullptr},
    };
    for (const Fall& f : faelle) {
        neueSchule();
        Kurs* k1 = kurs({lehrer("A")}, {}, {}, 3, 1);
        Kurs* k2 = kurs({lehrer("B")}, {}, {}, 3, 2);
        koppeln({k1, k2});
        Setzung* s = setzung(k1, 1, 1);
        setzung(k2, 1, 1);
        Antworten skript{f.antwort};
        EXPECT_EQ(planaktion::loeschen(*s, false, skript, stand()), f.ausgang);
        EXPECT_EQ(static_cast<int>(schule->setzungen().size()), f.uebrig);
        ASSERT_EQ(skript.gefragt.size(), 1U);
        const Blatt& blatt = skript.gefragt[0];
        EXPECT_EQ(blatt.art, Blattart::kopplung);
        ASSERT_EQ(blatt.zeilen.size(), 2U);
        // Both coupled lessons are listed, but just one line is preselected.
        EXPECT_EQ(std::count_if(blatt.zeilen.begin(), blatt.zeilen.end(), [](const Blattzeile& z) { return z.ausgewaehlt; }),
                  1);
        EXPECT_EQ(ctx.canUndo(), f.undoName != nullptr);
        if (f.undoName) {
            EXPECT_EQ(ctx.undoName(), QString::fromUtf8(f.undoName));
        }
        ctx.clearUndo();
    }
}

TEST_F(Planschule, DeletingOnlyTheRoomAsksNothingEvenForACoupledLesson)
{
    Raum* r = raum("R");
    Kurs* k1 = kurs({lehrer("A")}, {}, {r}, 3, 1);
    koppeln({k1, kurs({lehrer("B")}, {}, {}, 3, 2)});
    Setzung* s1 = setzung(k1, 1, 1, r, 1);
    Setzung* s2 = setzung(k1, 1, 1, r, 2);
    Antworten keine;
    EXPECT_EQ(planaktion::loeschen(*s1, true, keine, stand(true)), Ausgang::ausgefuehrt);
    EXPECT_EQ(s1->raum(), nullptr);
    EXPECT_EQ(s2->raum(), nullptr);
    EXPECT_TRUE(r->freiInWoche(2, 1, 1));
    EXPECT_EQ(ctx.undoName(), QStringLiteral("Raum löschen"));
}

TEST_F(Planschule, FixingTogglesTheCellToTheOppositeOfTheShownLesson)
{
    Kurs* k1 = kurs({lehrer("A")}, {}, {}, 3, 1);
    Kurs* k2 = kurs({lehrer("B")}, {}, {}, 3, 2);
    Setzung* gezeigt = setzung(k1, 1, 1);
    Setzung* daneben = setzung(k2, 1, 1, nullptr, 1, true);
    Setzung* kopie = setzung(k1, 1, 1, nullptr, 3);
    // The shown lesson is unfixed, so the cell is set to fixed as a whole: daneben, already fixed,
    // stays so instead of being flipped.
    EXPECT_EQ(planaktion::fixieren({gezeigt, daneben}, *gezeigt, stand()), Ausgang::ausgefuehrt);
    EXPECT_TRUE(gezeigt->fixiert());
    EXPECT_TRUE(daneben->fixiert());
    EXPECT_FALSE(kopie->fixiert());
    EXPECT_EQ(ctx.undoName(), QStringLiteral("Fixieren"));
    // Fixing also reaches the teacher's block grid: the cell of the fixed lesson reads 4 there.
    EXPECT_EQ(k1->lehrer().toVector().front()->sperrungInWoche(1)->wertAnTag(1, 1), 4);

    // kopie is already unfixed here; that stand(true) reaches version 3 shows in the next call,
    // which fixes gezeigt and kopie together.
    planaktion::fixieren({gezeigt, daneben}, *gezeigt, stand(true));
    EXPECT_FALSE(gezeigt->fixiert());
    EXPECT_FALSE(daneben->fixiert());
    EXPECT_FALSE(kopie->fixiert());
    planaktion::fixieren({gezeigt}, *gezeigt, stand(true));
    EXPECT_TRUE(kopie->fixiert());
}

// Only a teacher's or class's plan whose element takes part in the coupled course chooses it.
TEST_F(Planschule, ShownCourseOfACouplingIsChosenInTeacherAndClassPlans)
{
    Lehrer* a = lehrer("A");
    Klasse* c = klasse("5a");
    Raum* r = raum("R");
    Kurs* k1 = kurs({a}, {c}, {r}, 3, 1);
    Kurs* k2 = kurs({lehrer("B")}, {c}, {r}, 3, 2);
    Kopplung* ko = koppeln({k1, k2});
    aufbau([&] { ko->setAngezeigterKurs(k1); });
    Setzung* s2 = setzung(k2, 1, 1, r);
    EXPECT_EQ(planaktion::anzeigeWaehlen(*s2, a), Ausgang::nichts);
    EXPECT_EQ(planaktion::anzeigeWaehlen(*s2, r), Ausgang::nichts);
    EXPECT_EQ(planaktion::anzeigeWaehlen(*s2, c), Ausgang::ausgefuehrt);
    EXPECT_EQ(ko->angezeigterKurs(), k2);
    EXPECT_EQ(ctx.undoName(), QStringLiteral("Anzeige ändern"));
    ctx.undo();
    EXPECT_EQ(ko->angezeigterKurs(), k1);
    // An uncoupled course has no shown course to choose, even in its own teacher's plan.
    EXPECT_EQ(planaktion::anzeigeWaehlen(*setzung(kurs({a}, {}, {}), 2, 2), a), Ausgang::nichts);
}
