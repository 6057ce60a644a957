/*
 * Checks the job that closes gaps in a class's timetable by moving lessons, run step by step until
 * it reports its end. Each test starts from the same plan: Monday 3 and 4 as a double, Tuesday 1
 * as a single, hence two gaps on Monday. A test adds its own records first, calls fertig(), then
 * runs the job and compares gaps and lesson positions. What the job changed is taken back with one
 * undo.
 */
#include "Komprimierung.h"
#include "Werkzeugschule.h"

namespace {

class KomprimierungTest : public Werkzeugschule {
protected:
    Klasse* k = nullptr;
    Kurs* block = nullptr; // a double lesson Monday 3 and 4
    Kurs* einzeln = nullptr; // Tuesday 1

    void SetUp() override
    {
        Werkzeugschule::SetUp();
        k = klasse("5a", 1);
        block = kurs({lehrer("A", 1)}, {k}, {}, 2, 1);
        einzeln = kurs({lehrer("B", 2)}, {k}, {}, 1, 2);
        setzung(block, 1, 3);
        setzung(block, 1, 4);
        setzung(einzeln, 2, 1);
    }

    // Counts from the class's current cell values at each call, so it follows both the job and an
    // undo.
    int luecken() const { return Komprimierung::hohlstunden(k->aktuelleSperrung()->zellwerte()); }

    void komprimiere(Komprimierung::Optionen optionen = {})
    {
        Komprimierung job(schule, k, optionen);
        int schritte = 0;
        // The bound turns a job that never ends into a failure. ASSERT_LT returns from this helper
        // only, and the calling test goes on.
        while (job.schritt())
            ASSERT_LT(++schritte, 100000);
    }
};

TEST_F(KomprimierungTest, GapsAreFreePeriodsBeforeADaysLastLessonNotBlockedOnes)
{
    std::array<int, zelle::anzahl> werte{};
    werte[zelle::index(1, 3)] = 2;
    werte[zelle::index(1, 4)] = 4;
    int spaeteste = 0;
    // Monday 1 and 2 are free before the last lesson in period 4, which gives 2 gaps; the second
    // result is that latest period.
    EXPECT_EQ(Komprimierung::hohlstunden(werte, &spaeteste), 2);
    EXPECT_EQ(spaeteste, 4);
    werte[zelle::index(1, 1)] = 1;
    // Value 1 marks a blocked cell: it is neither a gap nor a lesson, so only Monday 2 counts.
    EXPECT_EQ(Komprimierung::hohlstunden(werte), 1);
    werte[zelle::index(3, 9)] = 3;
    // Wednesday 9 has eight free periods before it: 8 + 1 from Monday = 9. The latest period is
    // taken over all days.
    EXPECT_EQ(Komprimierung::hohlstunden(werte, &spaeteste), 9);
    EXPECT_EQ(spaeteste, 9);
}

TEST_F(KomprimierungTest, TheLastLessonOfAnotherDayFillsAGapAndTheJobIsOneUndoStep)
{
    fertig();
    ASSERT_EQ(luecken(), 2);
    komprimiere();
    // The single lesson fills Monday 2. Tuesday is then empty and has no gap, so only Monday 1 is
    // left.
    EXPECT_EQ(luecken(), 1);
    EXPECT_TRUE(einzeln->besetztAnTag(1, 2)) << "the block stays whole, the single lesson moves";
    EXPECT_TRUE(block->besetztAnTag(1, 3) && block->besetztAnTag(1, 4));
    EXPECT_EQ(ctx.undoName(), QStringLiteral("Klassenpläne komprimieren"));
    ctx.undo();
    EXPECT_TRUE(einzeln->besetztAnTag(2, 1));
    EXPECT_EQ(luecken(), 2);
}

// A kept move frees the moved course's teacher from substitutions at the lesson's new slot; the
// slot it left keeps its substitutions.
TEST_F(KomprimierungTest, AKeptMoveCleansSubstitutionsAtItsNewSlotOnly)
{
    Lehrer* b = einzeln->lehrer().toVector().front();
    auto vertretung = [&](Setzung* vertreten) {
        auto* v = ctx.insert<Vertretung>();
        v->setSchule(schule);
        v->setSetzung(vertreten);
        v->setDatum(QDate(2026, 1, 5));
        v->setGueltig(true);
        v->setLehrer(b);
        return v;
    };
    // Teacher B substitutes in two lessons of other classes, one at the slot the single lesson
    // moves to and one at the slot it leaves.
    Vertretung* amZiel = vertretung(setzung(kurs({lehrer("C", 3)}, {klasse("6a", 2)}, {}, 1), 1, 2));
    Vertretung* amStart = vertretung(setzung(kurs({lehrer("D", 4)}, {klasse("6b", 3)}, {}, 1), 2, 1));
    fertig();
    komprimiere();
    ASSERT_TRUE(einzeln->besetztAnTag(1, 2));
    // Only the substitute is cleared; the substitution record itself remains.
    EXPECT_EQ(amZiel->lehrer(), nullptr);
    EXPECT_EQ(amStart->lehrer(), b);
}

TEST_F(KomprimierungTest, CoupledFixedAndBlockedNeverMove)
{
    fertig();
    struct Fall {
        const char* name;
        std::function<void()> vorher;
    };
    const std::vector<Fall> faelle = {
        {"coupled", [&] { koppeln({einzeln}); }},
        {"fixed", [&] { einzeln->aktuelleSetzungen().front()->setFixiert(true); }},
        {"target blocked", [&] { sperre(k, 1, 2); sperre(k, 1, 1); }},
        {"course already on Monday", [&] { setzung(einzeln, 1, 5, nullptr, 1, true); }},
    };
    for (const Fall& f : faelle) {
        {
            // This action closes before the job starts, so the case's change and the job's moves
            // are separate undo steps.
            store::Context::Action vorbereiten(ctx, QStringLiteral("Test"));
            f.vorher();
        }
        komprimiere();
        // Monday 1 and 2 are the plan's only gaps, so these two checks cover each place the lesson
        // could have filled.
        EXPECT_FALSE(einzeln->besetztAnTag(1, 2)) << f.name;
        EXPECT_FALSE(einzeln->besetztAnTag(1, 1)) << f.name;
        // Moves tried and taken back still make the job a step of its own.
        if (ctx.undoName() == QStringLiteral("Klassenpläne komprimieren"))
            ctx.undo();
        // Takes back the case's own change; otherwise the next case would start with the lesson
        // still coupled, fixed or shut out.
        ctx.undo();
    }
}

TEST_F(KomprimierungTest, BlocksMayBreakWhenAllowedAndStopEndsTheJob)
{
    fertig();
    Komprimierung::Optionen zerreissen;
    zerreissen.zerreissen = true;
    komprimiere(zerreissen);
    // With the block kept whole the same plan ends at 1 gap.
    EXPECT_EQ(luecken(), 0) << "the block's lessons close both gaps";
    ctx.undo();

    Komprimierung job(schule, k, {});
    // Stopped before its first step, the job reports its end at once and leaves both gaps.
    job.anhalten();
    EXPECT_FALSE(job.schritt());
    EXPECT_EQ(luecken(), 2);
}

} // namespace
