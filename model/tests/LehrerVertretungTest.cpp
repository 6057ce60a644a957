/*
 * Tests what a teacher knows about substitutions: whether one is due at a date and period, whether
 * a lesson was cancelled, how the two counters move, and which lessons at the edge of a class's
 * day suit a substitution. The first fixture ties the calendar week of mittwoch to plan version 1;
 * without that the date questions would have no defined plan to look at. The second builds a small
 * timetable for one class on top of it. Its cases then vary the shown periods, the teacher asked
 * and the substituted course.
 */
#include "Elementschule.h"

namespace {

// Wednesday of calendar week 10; the calendar puts that week into plan version 1.
const QDate mittwoch(2026, 3, 4);

class LehrerVertretungTest : public Elementschule {
protected:
    void SetUp() override
    {
        Elementschule::SetUp();
        Version* v = ctx.insert<Version>();
        v->setSchule(schule);
        // The year is stored modulo 5, so 2026 becomes 1; the week number is 10.
        v->setJahr(mittwoch.year() % 5);
        v->setNr(mittwoch.weekNumber());
        v->setPlanVersion(1);
        setzeRegel(schule, &Regeln::planStdProTag, 8);
    }

    Vertretung* vertretung(Setzung* s, Lehrer* vertreter, const QDate& datum = mittwoch)
    {
        Vertretung* v = ctx.insert<Vertretung>();
        v->setSchule(schule);
        v->setDatum(datum);
        v->setSetzung(s);
        v->setLehrer(vertreter);
        return v;
    }
};

TEST_F(LehrerVertretungTest, VertrittSchonNurFuerFremdeKurse)
{
    Lehrer* a = lehrer("A");
    Lehrer* b = lehrer("B");
    // Wednesday is day 3, so the lesson falls on the date the helper uses by default.
    Setzung* s = setzung(kurs(0, {a}, {}, 2), 3, 3);
    vertretung(s, b);
    EXPECT_TRUE(b->vertrittSchonAnDatum(mittwoch, 3));
    EXPECT_FALSE(b->vertrittSchonAnDatum(mittwoch, 2));
    EXPECT_FALSE(b->vertrittSchonAnDatum(mittwoch.addDays(7), 3));

    // A is the course's own teacher, so being entered for the lesson does not count as
    // substituting.
    vertretung(s, a);
    EXPECT_FALSE(a->vertrittSchonAnDatum(mittwoch, 3));
}

TEST_F(LehrerVertretungTest, FreieVertretungNenntDenLehrer)
{
    Lehrer* a = lehrer("A");
    Setzung* s = setzung(kurs(0, {a}, {}, 2), 3, 3);
    Vertretung* v = vertretung(s, a);
    EXPECT_FALSE(a->vertretungFreiAnDatum(mittwoch, 3));
    // The entry alone is not enough; only the flag makes the period count as cancelled, and only
    // for that period and teacher.
    v->setFrei(true);
    EXPECT_TRUE(a->vertretungFreiAnDatum(mittwoch, 3));
    EXPECT_FALSE(a->vertretungFreiAnDatum(mittwoch, 4));
    EXPECT_FALSE(lehrer("B")->vertretungFreiAnDatum(mittwoch, 3));
}

TEST_F(LehrerVertretungTest, VertretungsstundenZaehlerOhneUntergrenze)
{
    Lehrer* l = lehrer("A");
    l->setVStunden1(1);
    l->setVStunden2(5);
    // Both counters move by the same amount, and there is no stop at zero: 1 - 3 = -2 and 5 - 3 =
    // 2.
    l->aendereVStundenUm(-3);
    EXPECT_EQ(l->vStunden1(), -2);
    EXPECT_EQ(l->vStunden2(), 2);
}

// Class K has lessons on Monday at 1, 3 (the substituted one) and 5 and on Tuesday at 2 only.
class RandstundenTest : public LehrerVertretungTest {
protected:
    Lehrer* a = nullptr;
    Lehrer* b = nullptr;
    Klasse* k = nullptr;
    Kurs* vertreten = nullptr;
    Kurs* vonB = nullptr;
    Setzung* montag1 = nullptr;
    Setzung* montag3 = nullptr;
    Setzung* montag5 = nullptr;
    Setzung* dienstag2 = nullptr;

    void SetUp() override
    {
        LehrerVertretungTest::SetUp();
        a = lehrer("A");
        b = lehrer("B");
        k = klasse("K");
        vertreten = kurs(0, {a}, {k}, 2);
        vonB = kurs(1, {b}, {k}, 4);
        montag3 = setzung(vertreten, 1, 3);
        montag1 = setzung(vonB, 1, 1);
        montag5 = setzung(vonB, 1, 5);
        dienstag2 = setzung(vonB, 2, 2);
        // Wednesday: the class's first lesson has two classes, its last another teacher.
        setzung(kurs(2, {b}, {k, klasse("L")}, 1), 3, 1);
        setzung(kurs(3, {a}, {k}, 1), 3, 4);
        // A lesson of B in version 2 is not looked at.
        setzung(vonB, 4, 1, 2);
    }
};

TEST_F(RandstundenTest, ErsteUndLetzteStundeJedesTages)
{
    Vertretung* v = vertretung(montag3, nullptr);
    // For each day the first and then the last lesson of K is kept if B teaches it and K is its
    // only class. Tuesday's single lesson is both first and last, so it appears twice. Wednesday
    // drops out at both ends.
    EXPECT_EQ(b->randStundenFuerVertretung(v), (std::vector<Setzung*>{montag1, montag5, dienstag2, dienstag2}));

    setzeRegel(schule, &Regeln::planStdProTag, 4);
    // With 4 periods shown, Monday's last lesson is the one in period 3. A teaches it, so only
    // montag1 remains for that day.
    EXPECT_EQ(b->randStundenFuerVertretung(v), (std::vector<Setzung*>{montag1, dienstag2, dienstag2}));
    // No preference holds fewer than 1 period; a rule handed over with 0 shows the first, as the plans do.
    setzeRegel(schule, &Regeln::planStdProTag, 0);
    // Only period 1 is looked at. Monday's lesson there is first and last at once, and Tuesday has
    // none.
    EXPECT_EQ(b->randStundenFuerVertretung(v), (std::vector<Setzung*>{montag1, montag1}));
}

TEST_F(RandstundenTest, KeineRandstundenFuerEigeneGekoppelteOderMehrklassigeKurse)
{
    // A teaches the substituted course, and in the next line B does, so neither gets a suggestion.
    EXPECT_TRUE(a->randStundenFuerVertretung(vertretung(montag3, nullptr)).empty());
    EXPECT_TRUE(b->randStundenFuerVertretung(vertretung(montag1, nullptr)).empty());

    Kurs* zweiKlassen = kurs(4, {a}, {k, klasse("M")}, 1);
    EXPECT_TRUE(b->randStundenFuerVertretung(vertretung(setzung(zweiKlassen, 5, 1), nullptr)).empty());

    // The coupling comes last because it affects the course used above. The same question gave B
    // four entries before; now it gives none.
    kopplung("K1", {vertreten});
    EXPECT_TRUE(b->randStundenFuerVertretung(vertretung(montag3, nullptr)).empty());
}

} // namespace
