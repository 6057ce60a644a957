/*
 * Tests the questions that teachers and rooms answer alike about a plan: free, blocked or occupied
 * cells, gaps, edges of the day, and the same by date with substitutions and absences. The fixture
 * links one teacher and one room to one course and gives both an empty grid in each of two
 * versions. A lesson made by setze therefore shows up for teacher and room together. All changes
 * run inside one action that SetUp opens and that stays open until the fixture goes.
 */
#include "Context.h"
#include "Datenmodell.h"
#include "Records.h"
#include "Regelhilfe.h"

#include <gtest/gtest.h>

#include <optional>

using store::Context;

namespace {

class PlanelementTest : public ::testing::Test {
protected:
    Context ctx{datenmodell()};
    // Declared after ctx, so it is destroyed before it. It is optional because the action is only
    // opened in SetUp.
    std::optional<Context::Action> action;
    Schule* schule = nullptr;
    Lehrer* lehrer = nullptr;
    Raum* raum = nullptr;
    Kurs* kurs = nullptr;

    void SetUp() override
    {
        action.emplace(ctx, "Test");
        schule = ctx.insert<Schule>();
        schule->setMaximaleWochen(2);
        schule->versionenErzeugen();
        lehrer = ctx.insert<Lehrer>();
        lehrer->setSchule(schule);
        raum = ctx.insert<Raum>();
        raum->setSchule(schule);
        // The course has no classes, which matters for the test of lessons that fall free.
        kurs = ctx.insert<Kurs>();
        kurs->setSchule(schule);
        kurs->link(Kurs::Key::lehrer, lehrer);
        kurs->link(Kurs::Key::raeume, raum);
        for (int w = 1; w <= 2; ++w) {
            gitter(lehrer, w);
            gitter(raum, w);
        }
    }

    void setzeGleichzeitig(bool an)
    {
        setzeRegel(schule, &Regeln::gleichzeitig, an);
    }

    // An empty grid has 112 zero bytes, one for each of 7 days times 16 periods.
    Sperrung* gitter(Planelement* p, int woche)
    {
        Sperrung* g = ctx.insert<Sperrung>();
        g->setWoche(woche);
        g->setWert(QByteArray(112, '\0'));
        g->setPlanelement(p);
        return g;
    }

    // Course and room are fixed, so callers choose only day, period and version.
    Setzung* setze(int tag, int stunde, int woche = 1)
    {
        Setzung* s = ctx.insert<Setzung>();
        s->setKurs(kurs);
        s->setWoche(woche);
        s->setTag(tag);
        s->setStunde(stunde);
        s->setRaum(raum);
        return s;
    }
};

TEST_F(PlanelementTest, AllVersionsCountWhenActionsApplyToAll)
{
    // The block sits in version 2 while version 1 is being edited. It counts only once the rule is
    // on, and then as blocked, not as occupied.
    lehrer->sperrungInWoche(2)->setzeWert(1, 1, 1);
    EXPECT_TRUE(lehrer->freiAnTag(1, 1));
    setzeGleichzeitig(true);
    EXPECT_FALSE(lehrer->freiAnTag(1, 1));
    EXPECT_TRUE(lehrer->gesperrtAnTag(1, 1));
    EXPECT_FALSE(lehrer->besetztAnTag(1, 1));

    Lehrer* ohneGitter = ctx.insert<Lehrer>();
    // A teacher without any grid counts as free.
    EXPECT_TRUE(ohneGitter->freiAnTag(1, 1));
}

TEST_F(PlanelementTest, BorderOfTheDaysLessons)
{
    struct Fall {
        std::vector<int> stunden;
        int gefragt;
        bool rand;
    };
    // The expected values fit one rule: true from one period before the first lesson to one after
    // the last. Lessons 2 and 9 cover 1 to 10, so 5 is true; lessons 2 and 3 cover 1 to 4, so 5 is
    // false.
    const std::vector<Fall> faelle = {
        {{2, 9}, 5, true}, {{2, 3}, 5, false}, {{4}, 5, true},
        {{3}, 1, false},   {{2}, 1, true},     {{15}, 16, true}, {{1, 14}, 16, false},
    };
    for (const Fall& f : faelle) {
        // The loop runs over a copy of the list because each removal changes the original. Lessons
        // left from the previous row would widen the span.
        for (Setzung* s : kurs->setzungen().toVector())
            ctx.remove(s);
        for (int p : f.stunden)
            setze(1, p);
        EXPECT_EQ(lehrer->randInWoche(1, 1, f.gefragt), f.rand) << "Stunde " << f.gefragt;
    }
}

TEST_F(PlanelementTest, GapsLieBetweenLessonsWithinTheShownPeriods)
{
    setze(1, 1);
    setze(1, 5);
    lehrer->aktuelleSperrung()->setzeWert(1, 1, 3);
    // Periods 2, 3 and 4 lie between the lessons, but the blocked period 3 is no gap, so 2 remain.
    EXPECT_EQ(lehrer->hohlStunden(), 2);

    setzeRegel(schule, &Regeln::planStdProTag, 6);
    setze(2, 2);
    setze(2, 8);
    // Within 6 periods Tuesday has a single lesson and so no gap. If period 8 counted, periods 3
    // to 6 would be added.
    EXPECT_EQ(lehrer->hohlStunden(), 2); // Tuesday's period 8 is not shown
}

TEST_F(PlanelementTest, LiftingABlockLeavesLessonsAlone)
{
    setze(3, 3);
    lehrer->aktuelleSperrung()->setzeWert(1, 3, 4);
    lehrer->sperrungEntfernenAnTag(3, 3);
    lehrer->sperrungEntfernenAnTag(3, 4);
    // The cell with the lesson keeps its code 2; only the blocked cell goes to 0.
    EXPECT_EQ(lehrer->aktuelleSperrung()->wertAnTag(3, 3), 2);
    EXPECT_EQ(lehrer->aktuelleSperrung()->wertAnTag(3, 4), 0);
}

TEST_F(PlanelementTest, RoomsShowOnlyTheVersionBeingEdited)
{
    setze(1, 2, 1);
    setze(1, 2, 2);
    setzeGleichzeitig(true);
    // Both lessons use the same cell in different versions. With the rule on the teacher sees
    // both, while the room still sees only the one in version 1.
    EXPECT_EQ(raum->setzungenAnTag(1, 2).size(), 1u);
    EXPECT_EQ(lehrer->setzungenAnTag(1, 2).size(), 2u);
}

TEST_F(PlanelementTest, SubstitutionInTheLessonsOwnRoomIsNoMove)
{
    Setzung* s = setze(1, 2);
    Vertretung* v = ctx.insert<Vertretung>();
    v->setSetzung(s);
    // This date is a Monday, matching day 1 of the lesson.
    v->setDatum(QDate(2026, 12, 14));
    v->setRaum(raum);
    EXPECT_FALSE(raum->vertrittSchonAnDatum(QDate(2026, 12, 14), 2));

    Raum* anderer = ctx.insert<Raum>();
    // The substitution now leads away from the lesson's own room, so the other room counts as
    // used, on that date only.
    v->setRaum(anderer);
    EXPECT_TRUE(anderer->vertrittSchonAnDatum(QDate(2026, 12, 14), 2));
    EXPECT_FALSE(anderer->vertrittSchonAnDatum(QDate(2026, 12, 15), 2));
}

TEST_F(PlanelementTest, DateQuestionsUseTheVersionInForceThatDay)
{
    const QDate montag(2026, 12, 14);
    lehrer->sperrungInWoche(1)->setzeWert(1, 1, 4);
    EXPECT_TRUE(lehrer->freierTagAnDatum(montag)); // a block does not spoil a free day
    EXPECT_TRUE(lehrer->gesperrtAnDatum(montag, 4));
    // The free-day check above has to come before this lesson, which ends the free day.
    Setzung* s = setze(1, 2);
    EXPECT_FALSE(lehrer->freierTagAnDatum(montag));
    EXPECT_TRUE(lehrer->besetztAnDatum(montag, 2));
    EXPECT_EQ(lehrer->setzungAnDatum(montag, 2), s);
    EXPECT_EQ(lehrer->setzungAnDatum(montag.addDays(1), 2), nullptr);

    // Without classes the lesson falls free only through a cancelling substitution of its room.
    EXPECT_FALSE(raum->setzungFreiGewordenFuerStunde(2, montag));
    Vertretung* v = ctx.insert<Vertretung>();
    v->setSchule(schule);
    v->setSetzung(s);
    v->setDatum(montag);
    // The flag is what frees the lesson; the room itself is unchanged.
    v->setFrei(true);
    EXPECT_TRUE(raum->setzungFreiGewordenFuerStunde(2, montag));
}

TEST_F(PlanelementTest, TakingAPeriodOutOfAnAbsence)
{
    const QDate montag(2026, 12, 14);
    Fehl* f = ctx.insert<Fehl>();
    f->setPlanelement(lehrer);
    f->setDatum(montag);
    // Periods count down from the highest of 16 bits, so 0xC000 sets the first two. Taking out
    // period 2 must leave the bit of period 1 standing.
    f->setZeit(0xC000); // periods 1 and 2
    EXPECT_TRUE(lehrer->fehltAnDatum(montag, 2));
    lehrer->fehltNichtMehrAn(montag, 2);
    EXPECT_FALSE(lehrer->fehltAnDatum(montag, 2));
    EXPECT_TRUE(lehrer->fehltAnDatum(montag, 1));
    EXPECT_FALSE(lehrer->fehltAnDatum(montag.addDays(1), 1));
}

} // namespace
