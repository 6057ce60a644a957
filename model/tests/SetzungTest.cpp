/*
 * Checks single lessons: their numbers and labels, the lessons parallel or coupled to them, the
 * best room, absent classes and the substitutions tied to them. The fixture adds two teachers, a
 * class and three rooms, and its helpers put substitutions and absences on one fixed Monday.
 * Entering a substitute also changes that teacher's counters, so tests about counting set them to
 * known values before the step they check.
 */
#include "Context.h"
#include "Setzschule.h"

#include <set>

namespace {

const QDate montag(2024, 9, 2);

class SetzungTest : public Setzschule {
protected:
    Lehrer* a = nullptr;
    Lehrer* b = nullptr;
    Klasse* k5a = nullptr;
    Raum* r1 = nullptr;
    Raum* r2 = nullptr;
    Raum* r3 = nullptr;

    void SetUp() override
    {
        Setzschule::SetUp();
        a = lehrer("A", 1);
        b = lehrer("B", 2);
        k5a = klasse("5a", 1);
        r1 = raum("R1", 1);
        r2 = raum("R2", 2);
        r3 = raum("R3", 3);
    }

    Vertretung* vertretung(Setzung* s, Lehrer* vertreter, Raum* raum, bool angerechnet, bool gueltig)
    {
        auto* v = ctx.insert<Vertretung>();
        v->setSchule(schule);
        v->setSetzung(s);
        v->setDatum(montag);
        // Made invalid with a substitute, a record would give him back at once.
        v->setAngerechnet(angerechnet);
        v->setGueltig(gueltig);
        v->setLehrer(vertreter);
        v->setRaum(raum);
        return v;
    }

    void fehlt(Klasse* k, int stunde)
    {
        auto* f = ctx.insert<Fehl>();
        f->setSchule(schule);
        f->setPlanelement(k);
        f->setDatum(montag);
        // Each period has one bit, counted down from bit 15 for period 1: period 4 gives 1 << 12 =
        // 4096, period 5 gives 1 << 11 = 2048.
        f->setZeit(1 << (16 - stunde));
    }
};

TEST_F(SetzungTest, NewLessonsDrawTheirNumber)
{
    Kurs* k = kurs({a}, {k5a}, {});
    for (int i = 0; i < 200; ++i) {
        // The helper sets no number, so the lesson has it from its creation. Many lessons are made
        // because a single one would say little about the range.
        const int nr = setzung(k, 1, 1)->nr();
        ASSERT_GE(nr, 1);
        ASSERT_LE(nr, 10000);
    }
}

TEST_F(SetzungTest, LabelsEndWithTheRoomPart)
{
    Kurs* k = kurs({a}, {k5a}, {r1}, 2);
    Setzung* ohne = setzung(k, 1, 1, nullptr, 2);
    Setzung* mit = setzung(k, 1, 2, r1);
    k->setInfo(QStringLiteral("Chor"));

    setzeRegel(schule, &Regeln::gleichzeitig, false);
    // The room part is a space, the room and a space, so two spaces remain when there is no room.
    EXPECT_EQ(ohne->kurzZeileMitRaum(), k->kurzZeile() + QStringLiteral("  "));
    EXPECT_EQ(mit->langZeileMitRaum(), QStringLiteral("(2) A 5a  R1 "));
    EXPECT_EQ(mit->kurzZeileMitRaumUndInfo(), QStringLiteral("A 5a  R1  Chor"));
    setzeRegel(schule, &Regeln::gleichzeitig, true);
    // When actions apply to all versions, the label starts with the lesson's own version in
    // braces. The (2) in the long form is the number of weekly lessons.
    EXPECT_EQ(ohne->kurzZeileMitRaum(), QStringLiteral("{2} A 5a   "));
    EXPECT_EQ(mit->langZeileMitRaumUndInfo(), QStringLiteral("{1} (2) A 5a  R1  Chor"));
}

TEST_F(SetzungTest, ParallelAndCoupledLessons)
{
    Kurs* k = kurs({a}, {k5a}, {});
    Kurs* partner = kurs({b}, {k5a}, {});
    koppeln({k, partner});
    Setzung* s1 = setzung(k, 2, 3);
    Setzung* s2 = setzung(k, 2, 3, nullptr, 2);
    Setzung* p1 = setzung(partner, 2, 3);
    Setzung* p3 = setzung(partner, 2, 3, nullptr, 3);
    // Same course and version but another period, so it must not appear in any of the results.
    setzung(k, 2, 4);

    auto menge = [](std::vector<Setzung*> v) { return std::set<Setzung*>(v.begin(), v.end()); };
    // Parallel lessons are those of the same course in the same slot in any version, the lesson
    // itself included.
    EXPECT_EQ(menge(s2->paralleleSetzungen()), (std::set<Setzung*>{s1, s2}));
    setzeRegel(schule, &Regeln::gleichzeitig, false);
    // With the rule off only version 1 counts, so s2 and p3 are left out; with it on, all four
    // lessons in the slot belong together.
    EXPECT_EQ(menge(s1->gekoppelteSetzungen()), (std::set<Setzung*>{s1, p1}));
    setzeRegel(schule, &Regeln::gleichzeitig, true);
    EXPECT_EQ(menge(s1->gekoppelteSetzungen()), (std::set<Setzung*>{s1, s2, p1, p3}));
}

TEST_F(SetzungTest, BestRoomTriesTheMostUsedFirst)
{
    // The course may use r3 and r1, but its lessons sit three times in r2 and once in r1. The
    // order tried is therefore r2, r1 and then the unused r3.
    Kurs* k = kurs({a}, {k5a}, {r3, r1}, 8);
    setzung(k, 1, 1, r2);
    setzung(k, 1, 2, r2);
    setzung(k, 1, 3, r2);
    setzung(k, 1, 4, r1);
    Setzung* s = setzung(k, 2, 1);
    Kurs* anderer = kurs({b}, {}, {r1, r2, r3});

    EXPECT_EQ(s->besterRaum(), r2) << "used most, though not allowed";
    Setzung* belegt = setzung(anderer, 2, 1, r2);
    EXPECT_EQ(s->besterRaum(), r1);
    setzung(anderer, 2, 1, r1);
    EXPECT_EQ(s->besterRaum(), r3) << "then the allowed rooms by nr";
    setzung(anderer, 2, 1, r3);
    EXPECT_EQ(s->besterRaum(), nullptr);

    belegt->setRaum(static_cast<Raum*>(nullptr));
    EXPECT_EQ(s->besterRaum(), nullptr) << "no allowed room free: none, however free R2 is";
    // The lesson's own room is kept, although another lesson holds r3 in the same slot.
    s->setRaum(r3);
    EXPECT_EQ(s->besterRaum(), r3);
}

TEST_F(SetzungTest, ClassAbsences)
{
    Klasse* k5b = klasse("5b", 2);
    Klasse* k5c = klasse("5c", 3);
    Setzung* s = setzung(kurs({a}, {k5a, k5b, k5c}, {}), 1, 4);
    Setzung* ohneKlassen = setzung(kurs({a}, {}, {}), 1, 4);
    EXPECT_FALSE(s->fastAlleKlassenFehlenAnDatum(montag));
    fehlt(k5a, 4);
    // An absence in period 5 must not count for the lesson in period 4.
    fehlt(k5b, 5);
    EXPECT_FALSE(s->fastAlleKlassenFehlenAnDatum(montag)) << "one of three absent in the period";
    fehlt(k5b, 4);
    // Almost all means all but one, here two of three. A single class therefore passes with nobody
    // absent, but a lesson without classes never does.
    EXPECT_TRUE(s->fastAlleKlassenFehlenAnDatum(montag));
    EXPECT_FALSE(s->alleKlassenFehlenAnDatum(montag));
    fehlt(k5c, 4);
    EXPECT_TRUE(s->alleKlassenFehlenAnDatum(montag));
    EXPECT_FALSE(ohneKlassen->alleKlassenFehlenAnDatum(montag));
    EXPECT_FALSE(ohneKlassen->fastAlleKlassenFehlenAnDatum(montag));
    EXPECT_TRUE(setzung(kurs({a}, {klasse("6a", 4)}, {}), 1, 4)->fastAlleKlassenFehlenAnDatum(montag))
        << "a single class counts as almost all, absent or not";
}

TEST_F(SetzungTest, SubstitutionsOfTheLesson)
{
    Setzung* s = setzung(kurs({a}, {k5a}, {}), 1, 1);
    s->kurs()->setFaktor(2);
    EXPECT_FALSE(s->wirdVertretenAnDatum(montag));
    Vertretung* erste = vertretung(s, b, nullptr, true, true);
    // This second record has no substitute; the lookup below still returns the first.
    vertretung(s, nullptr, nullptr, false, true);
    EXPECT_TRUE(s->wirdVertretenAnDatum(montag));
    EXPECT_EQ(s->vertretungAnDatum(montag), erste);
    // A substitution belongs to one date, not to the weekly lesson.
    EXPECT_EQ(s->vertretungAnDatum(montag.addDays(7)), nullptr);

    auto* f = ctx.insert<Fehl>();
    f->link(Fehl::Key::vertretungen, erste);
    EXPECT_EQ(b->vStunden1(), 2) << "counted as he was entered";
    b->setVStunden1(5);
    b->setVStunden2(1);
    // Deleting gives back the factor 2 in both counters: 5 - 2 = 3 and 1 - 2 = -1, so a counter
    // may fall below zero. The link from the absence goes as well.
    s->loescheVertretung(erste);
    EXPECT_FALSE(erste->isLive());
    EXPECT_EQ(b->vStunden1(), 3);
    EXPECT_EQ(b->vStunden2(), -1);
    EXPECT_TRUE(f->vertretungen().empty());
}

TEST_F(SetzungTest, CleaningTheSubstitutionPlanAtTheLessonsSlot)
{
    Kurs* k = kurs({a}, {k5a}, {r1}, 2);
    k->setFaktor(3);
    Setzung* andere = setzung(kurs({b}, {}, {}), 3, 2);
    // The records are dated on a Monday while their lessons lie on day 3, so the clean-up has to
    // match the slot of the lesson and not the weekday of the date.
    Vertretung* gezaehlt = vertretung(andere, a, r1, true, true);
    Vertretung* ungueltig = vertretung(andere, a, nullptr, true, false);
    Vertretung* woanders = vertretung(setzung(kurs({b}, {}, {}), 3, 3), a, r1, true, true);
    // Entering a as substitute has already changed the counter, so it is set to a known value
    // here.
    a->setVStunden1(10);

    Setzung* s = setzung(k, 3, 2, r1);
    // The new lesson needs teacher a and room r1 in this slot, so both are taken out of the
    // substitutions there. The counter falls by 1, the factor of the substituted lesson, not by
    // the 3 of course k.
    s->bereinigeVertretunsplan();
    EXPECT_EQ(gezaehlt->lehrer(), nullptr);
    EXPECT_EQ(gezaehlt->raum(), nullptr);
    EXPECT_EQ(ungueltig->lehrer(), nullptr);
    EXPECT_EQ(woanders->lehrer(), a);
    EXPECT_EQ(woanders->raum(), r1);
    EXPECT_EQ(a->vStunden1(), 10 - 1) << "only the counted and valid one gives back the factor of its own lesson";

    // Only the room part.
    Vertretung* raumNur = vertretung(andere, a, r1, true, true);
    s->bereinigeVertretunsplanNurRaum();
    EXPECT_EQ(raumNur->raum(), nullptr);
    EXPECT_EQ(raumNur->lehrer(), a);

    // No teachers and no room: nothing to clean.
    Vertretung* bleibt = vertretung(andere, b, r2, true, true);
    // The lesson is in the same slot, but it claims nobody and no room, so the existing
    // substitution stays complete.
    setzung(kurs({}, {}, {}), 3, 2)->bereinigeVertretunsplan();
    EXPECT_EQ(bleibt->lehrer(), b);
    EXPECT_EQ(bleibt->raum(), r2);
}

TEST_F(SetzungTest, NewLessonCleansTheSubstitutionPlan)
{
    Setzung* andere = setzung(kurs({b}, {}, {}), 4, 4);
    Vertretung* v = vertretung(andere, a, nullptr, false, true);
    // Placing through the course runs the same clean-up by itself; the setzung helper does not.
    kurs({a}, {k5a}, {})->neueSetzungAnTag(4, 4, false);
    EXPECT_EQ(v->lehrer(), nullptr);
}

} // namespace
