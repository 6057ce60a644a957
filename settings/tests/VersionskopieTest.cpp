/*
 * Checks the copying of one plan version onto another. The fixture supplies two teachers, two
 * classes and a room, from which the tests build courses that share just one of them. Version 1 is
 * the source and version 2 the target, and `kurseInZelle` reads the result from the target. The
 * answer passed to `kopiere` decides whether the target's lessons give way, stay, or nothing is
 * copied at all.
 */
#include "Einstellungsschule.h"

#include "Versionskopie.h"

namespace {

using A = Versionskopie::Antwort;

class VersionskopieTest : public Einstellungsschule {
protected:
    Lehrer* l1 = nullptr;
    Lehrer* l2 = nullptr;
    Klasse* k1 = nullptr;
    Klasse* k2 = nullptr;
    Raum* r1 = nullptr;
    void SetUp() override
    {
        Einstellungsschule::SetUp();
        aufbau([&] {
            l1 = element<Lehrer>("L1");
            l2 = element<Lehrer>("L2");
            k1 = element<Klasse>("K1");
            k2 = element<Klasse>("K2");
            r1 = element<Raum>("R1");
        });
    }
    // From version 1 to version 2, with the lessons but without loads and titles.
    static Versionskopie::Auftrag mitSetzungen() { return {1, 2, true, false}; }
    std::vector<const Kurs*> kurseInZelle(int tag, int stunde) const
    {
        std::vector<const Kurs*> k;
        for (const Setzung* s : schule->setzungen())
            if (s->woche() == 2 && s->tag() == tag && s->stunde() == stunde)
                k.push_back(s->kurs());
        return k;
    }
};

TEST_F(VersionskopieTest, SharedRoomTeacherOrClassInOneCellCollides)
{
    struct Fall {
        const char* name;
        bool kollision;
    };
    // Each case: a lesson in version 1 on day 5, period 6, and one in version 2 there.
    aufbau([&] {
        Kurs* quelle = kurs({l1}, {k1});
        setzung(quelle, 1, 5, 6, r1);
        Kurs* andere = kurs({l2}, {k2});
        setzung(andere, 2, 5, 6);
        setzung(quelle, 2, 4, 6, r1); // same resources, other cell
    });
    EXPECT_FALSE(Versionskopie::kollidiert(*schule, 1, 2));

    // This course shares only class K1 with the source lesson; its teacher differs and it has no
    // room.
    aufbau([&] { setzung(kurs({l2}, {k1}), 2, 5, 6); });
    EXPECT_TRUE(Versionskopie::kollidiert(*schule, 1, 2)) << "class K1 in both";
    EXPECT_TRUE(Versionskopie::kollidiert(*schule, 2, 1)) << "the test is symmetric";
}

TEST_F(VersionskopieTest, DisplacingKeepsOnlyAClassLessonOfTheSameCoupling)
{
    Kurs *quelle = nullptr, *gekoppelt = nullptr, *lehrerKurs = nullptr, *raumKurs = nullptr;
    aufbau([&] {
        quelle = kurs({l1}, {k1});
        gekoppelt = kurs({l2}, {k1});
        // The two courses share class K1 but no teacher. The coupling is what lets their lessons
        // stand in one cell.
        koppeln({quelle, gekoppelt});
        setzung(quelle, 1, 1, 1, r1);
        setzung(gekoppelt, 2, 1, 1);
        // Each of the next two cells shares one thing with the source, first teacher L1 and then
        // room R1. Neither course is coupled with it, so both lessons have to go.
        lehrerKurs = kurs({l1}, {k2});
        setzung(quelle, 1, 2, 1);
        setzung(lehrerKurs, 2, 2, 1);
        raumKurs = kurs({l2}, {k2});
        setzung(quelle, 1, 3, 1, r1);
        setzung(raumKurs, 2, 3, 1, r1);
    });
    ASSERT_TRUE(Versionskopie::kollidiert(*schule, 1, 2));
    Versionskopie::kopiere(ctx, *schule, mitSetzungen(), A::Verdraengen);

    EXPECT_EQ(kurseInZelle(1, 1).size(), 2u) << "the coupled class lesson stays beside the copy";
    EXPECT_EQ(kurseInZelle(2, 1), std::vector<const Kurs*>{quelle}) << "the teacher's lesson goes";
    EXPECT_EQ(kurseInZelle(3, 1), std::vector<const Kurs*>{quelle}) << "the room's lesson goes";
    EXPECT_EQ(ctx.undoName(), QStringLiteral("Planversion kopieren"));
}

TEST_F(VersionskopieTest, KeepingLeavesOutLessonsThatMeetEarlierCopies)
{
    Kurs *a = nullptr, *b = nullptr, *frei = nullptr;
    aufbau([&] {
        a = kurs({l1}, {k1});
        b = kurs({l2}, {k1});
        frei = kurs({l2}, {k2});
        setzung(a, 1, 1, 1);
        setzung(b, 1, 1, 1); // meets the copy of a in the target: class K1
        setzung(frei, 1, 2, 2);
        setzung(kurs({l1}, {}), 2, 3, 3);
        setzung(a, 1, 3, 3); // meets the lesson already there: teacher L1
    });
    Versionskopie::kopiere(ctx, *schule, mitSetzungen(), A::Behalten);
    // Courses `a` and `b` both come from the source, so the check has to include the copies
    // already made and not just the lessons the target had before. Which of the two is kept is
    // left open here.
    EXPECT_EQ(kurseInZelle(1, 1).size(), 1u);
    EXPECT_EQ(kurseInZelle(2, 2), std::vector<const Kurs*>{frei});
    EXPECT_EQ(kurseInZelle(3, 3).size(), 1u);
    // The lesson that was in the target stays, and the copy of `a` is left out.
    EXPECT_NE(kurseInZelle(3, 3).front(), a);
}

TEST_F(VersionskopieTest, LoadsAndTitlesCopyWithoutLessonsAndUndoInOneStep)
{
    Kurs* k = nullptr;
    aufbau([&] {
        l1->stundeInWoche(1)->setWert(250);
        k = kurs({l1}, {k1}, 2);
        setzung(k, 1, 1, 1);
        // Four lessons in the target against a load of 2 in both versions: a plain copy would
        // leave the course with fewer periods than are placed.
        for (int t = 1; t <= 4; ++t)
            setzung(k, 2, t, 2);
        schule->zeitInWoche(1, 3)->speichereText(QStringLiteral("9:40"));
    });
    Versionskopie::kopiere(ctx, *schule, {1, 2, false, true}, A::Verdraengen);
    EXPECT_EQ(l1->stundeInWoche(2)->wert(), 250);
    // The larger of the copied 2 and the placed 4 is taken.
    EXPECT_EQ(k->stundeInWoche(2)->wert(), 4) << "the lessons already placed in the target count";
    EXPECT_EQ(setzungenInWoche(2), 4) << "no lesson copied";
    EXPECT_EQ(schule->zeitInWoche(2, 3)->text(), QStringLiteral("9:40"));

    ctx.undo();
    EXPECT_EQ(l1->stundeInWoche(2)->wert(), 0);
    EXPECT_EQ(k->stundeInWoche(2)->wert(), 2);
    EXPECT_EQ(schule->zeitInWoche(2, 3)->text(), QStringLiteral("3. Stunde"));
}

TEST_F(VersionskopieTest, CancelAndTheSameVersionChangeNothing)
{
    aufbau([&] { setzung(kurs({l1}, {k1}), 1, 1, 1); });
    Versionskopie::kopiere(ctx, *schule, mitSetzungen(), A::Abbrechen);
    Versionskopie::kopiere(ctx, *schule, {1, 1, true, true}, A::Verdraengen);
    EXPECT_EQ(setzungenInWoche(2), 0);
    // The newest step is still the one from `aufbau`, so neither call left an empty step behind.
    EXPECT_EQ(ctx.undoName(), QStringLiteral("Aufbau"));
}

} // namespace
