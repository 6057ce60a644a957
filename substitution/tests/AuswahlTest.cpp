/*
 * Tests who or what can be offered for a substitution, how a list of substitutions is sorted and
 * stepped through, and which periods a group of teachers has in common. The fixture builds a small
 * timetable with one grid per teacher, class and room, then reports A absent on Monday in period
 * 3; the resulting substitution v is what the candidate tests query. Within a test the steps build
 * on each other: grid values, absences and options set earlier still count in later expectations.
 */
#include "Praeferenzhilfe.h"
#include "Vertretungsschule.h"

#include "Kandidaten.h"
#include "Terminsuche.h"
#include "Vertretungsordnung.h"

#include <map>

namespace {

using store::Context;

// A teaches 5a on Monday in period 3, B teaches 5b in periods 2 and 5, K nothing; the grids of
// version 1 show the lessons.
class AuswahlTest : public Vertretungsschule {
protected:
    Vertretung* v = nullptr;
    std::map<Planelement*, Sperrung*> gitter;

    void SetUp() override
    {
        Vertretungsschule::SetUp();
        {
            Context::Action aufbau(ctx, "Aufbau");
            // Each element needs its grid before belege runs, because gitter[e] on a missing key
            // would insert a null pointer and then dereference it.
            for (Planelement* e : std::initializer_list<Planelement*>{a, b, k, k5a, k5b, r1, r2}) {
                gitter[e] = neu<Sperrung>();
                gitter[e]->setPlanelement(e);
            }
            belege(a, k5a, r1, 3);
            belege(b, k5b, r2, 2);
            belege(b, k5b, r2, 5);
        }
        // Needs the lessons in place: period 3 hits only A's lesson with 5a, so there is exactly
        // one substitution for v to take.
        fehltUndErzeugt(a, stunde(3));
        v = vertretungen().at(0);
    }

    void belege(Lehrer* l, Klasse* kl, Raum* r, int h)
    {
        Kurs* c = kurs({l}, {kl});
        c->link(Kurs::Key::raeume, r);
        setzung(c, 1, h, r);
        // The arguments are value, day and period; 2 marks a lesson, while the tests use 1 for a
        // blocked period.
        for (Planelement* e : std::initializer_list<Planelement*>{l, kl, r})
            gitter[e]->setzeWert(2, 1, h);
    }

    std::vector<Planelement*> liste(Kandidaten::Einstellung e) const { return Kandidaten(v).liste(e); }
};

TEST_F(AuswahlTest, KandidatenNachEinstellung)
{
    using E = Kandidaten::Einstellung;
    // The absent teacher is never offered; the displayed teacher only for a moved lesson.
    EXPECT_EQ(liste(E{}), (std::vector<Planelement*>{b, k}));
    EXPECT_EQ(liste(E{.rand = true}), std::vector<Planelement*>{b}) << "B teaches in periods 2 and 5";
    // r1 holds the lesson itself, and r2 is used only in periods 2 and 5, so it is free in period
    // 3.
    EXPECT_EQ(liste(E{.raeume = true, .freie = true}), std::vector<Planelement*>{r2});
    EXPECT_EQ(liste(E{.anzeigeArt = 1}), std::vector<Planelement*>{}) << "nobody else teaches 5a alone";
    {
        Context::Action aktion(ctx, "Test");
        // The block takes K out of the list of free teachers only; the settings 2 and 4 below
        // still offer him.
        gitter[k]->setzeWert(1, 1, 3);
        k->link(Lehrer::Key::faecher, m);
    }
    EXPECT_EQ(liste(E{.freie = true}), std::vector<Planelement*>{b}) << "blocked is not free";
    EXPECT_EQ(liste(E{.anzeigeArt = 2}), std::vector<Planelement*>{k});
    EXPECT_EQ(liste(E{.anzeigeArt = 4}), (std::vector<Planelement*>{b, k}));
    // B has no lesson in period 3, so it is the absence alone that removes him from the list.
    fehltUndErzeugt(b, stunde(3));
    EXPECT_EQ(liste(E{}), std::vector<Planelement*>{k});
}

// K has 5a alone first thing on Tuesday: he may bring that lesson into Monday's slot, in any of
// the four weeks around it, unless it is substituted then.
TEST_F(AuswahlTest, VerlegbareRandstunden)
{
    setzeFuerSchule(schule, praef::planStdProTag, 10);
    Setzung* dienstag = nullptr;
    {
        Context::Action aufbau(ctx, "Aufbau");
        Kurs* c = kurs({k}, {k5a});
        dienstag = setzung(c, 2, 1, r2);
        gitter[k5a]->setzeWert(0, 2, 1);
        Vertretung::erzeuge(schule, dienstag, montag.addDays(1));
    }
    const std::vector<Kandidaten::Verlegung> v1 = Kandidaten(v).verlegungen(k);
    // A day's only lesson of the class is its first and its last: twice a week.
    ASSERT_EQ(v1.size(), 8u);
    // Two entries per week, in date order: 0 and 1 are the Tuesday before v's Monday, 2 and 3 the
    // Tuesday after it, 6 and 7 the one two weeks later.
    EXPECT_EQ(v1[0].datum, montag.addDays(-6));
    EXPECT_EQ(v1[2].datum, montag.addDays(1));
    EXPECT_EQ(v1[6].datum, montag.addDays(15));
    EXPECT_TRUE(v1[0].moeglich);
    EXPECT_FALSE(v1[2].moeglich) << "already substituted that day";
    // B teaches only 5b, so he has no lesson of 5a to bring forward.
    EXPECT_TRUE(Kandidaten(v).verlegungen(b).empty());
}

TEST_F(AuswahlTest, OrdnungUndSchritte)
{
    std::vector<Vertretung*> liste;
    {
        Context::Action aktion(ctx, "Test");
        fehl(b, montag, 0xFFFF)->erzeugeVertretungen();
        liste = schule->vertretungenAnDatum(montag);
    }
    // A's period 3 from SetUp plus B's periods 2 and 5.
    ASSERT_EQ(liste.size(), 3u);
    Vertretungsordnung::ordne(liste, 0);
    const auto stunden = [&] {
        std::vector<int> s;
        for (const Vertretung* x : liste)
            s.push_back(x->setzung()->stunde());
        return s;
    };
    EXPECT_EQ(stunden(), (std::vector<int>{2, 3, 5}));
    Vertretungsordnung::ordne(liste, 0, false);
    EXPECT_EQ(stunden(), (std::vector<int>{5, 3, 2}));
    Vertretungsordnung::ordne(liste, 1); // absent teacher A (nr 1) before B
    EXPECT_EQ(stunden(), (std::vector<int>{3, 2, 5}));

    EXPECT_EQ(Vertretungsordnung::naechste(liste, liste[2], 1), liste[0]) << "wraps round";
    EXPECT_EQ(Vertretungsordnung::naechste(liste, liste[0], -1), liste[2]);
    {
        Context::Action aktion(ctx, "Test");
        liste[1]->setGueltig(false);
        liste[2]->setGueltig(false);
    }
    // Invalid entries are stepped over, so from index 0 the search passes 1 and 2 and ends where
    // it began.
    EXPECT_EQ(Vertretungsordnung::naechste(liste, liste[0], 1), liste[0]) << "comes back to itself";
    {
        Context::Action aktion(ctx, "Test");
        liste[0]->setGueltig(false);
    }
    EXPECT_EQ(Vertretungsordnung::naechste(liste, liste[0], 1), nullptr) << "one round, then stop";
}

TEST_F(AuswahlTest, GemeinsameTermine)
{
    const auto stunden = [](const std::vector<Termin>& termine, const QDate& tag) {
        QStringList s;
        for (const Termin& t : termine)
            if (t.datum == tag)
                s << t.stunde;
        return s;
    };
    Terminsuche::Optionen o;
    std::vector<Termin> t = Terminsuche::suche(schule, {a, b}, montag, montag.addDays(6), o);
    // Monday: periods 2, 3 and 5 taken; weekends skipped with a five-day week.
    EXPECT_EQ(stunden(t, montag).size(), 13);
    EXPECT_FALSE(stunden(t, montag).contains(QStringLiteral("3. Stunde")));
    EXPECT_TRUE(stunden(t, montag.addDays(5)).isEmpty());
    // A day has 16 periods: Monday keeps 16 - 3 = 13, Tuesday to Friday are empty of lessons and
    // count in full, 77 in all.
    EXPECT_EQ(t.size(), 13u + 4u * 16u);

    {
        Context::Action aktion(ctx, "Test");
        gitter[a]->setzeWert(1, 1, 1);
    }
    // A alone loses period 3 to his lesson and period 1 to the block, 16 - 2 = 14; accepting
    // blocked periods brings period 1 back.
    EXPECT_EQ(stunden(Terminsuche::suche(schule, {a}, montag, montag, o), montag).size(), 14);
    o.mitSperrungen = true;
    EXPECT_EQ(stunden(Terminsuche::suche(schule, {a}, montag, montag, o), montag).size(), 15);
    o.mitVertretungen = true; // A is absent in period 3 anyway; K absent in 1 excludes it
    fehltUndErzeugt(k, stunde(1));
    EXPECT_EQ(stunden(Terminsuche::suche(schule, {a, k}, montag, montag, o), montag).size(), 14);
    o.mitFreienTagen = true;
    EXPECT_TRUE(Terminsuche::suche(schule, {k}, montag, montag, o).empty()) << "K has no lesson on Monday";
    // The first day counts as one of the 100, so the last is Monday plus 99, a Tuesday and thus
    // not skipped as a weekend.
    EXPECT_EQ(Terminsuche::suche(schule, {k}, montag, montag.addDays(400), {}).back().datum, montag.addDays(99))
        << "at most 100 days";
    EXPECT_TRUE(Terminsuche::suche(schule, {k}, montag, montag.addDays(-1), {}).empty());
}

} // namespace
