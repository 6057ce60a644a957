/*
 * Checks the calendar that gives each week a plan version, and what a change to it does to the
 * absences and substitutions of that week. The fixture sets three plan versions and generates a
 * calendar in which each week starts with version 1. Tests assign versions through setze, which
 * wraps the change in an action of its own, so one ctx.undo() takes back the assignment together
 * with the records it deleted. The answers are then read by date or by year and week.
 */
#include "SchulAufbau.h"

#include <set>
#include <utility>

namespace {

class PlanversionTest : public SchulAufbau {
protected:
    void SetUp() override
    {
        SchulAufbau::SetUp();
        aktion([&] {
            schule->setMaximaleWochen(3);
            schule->versionenErzeugen();
        });
    }

    void setze(int version, const QDate& datum)
    {
        aktion([&] { schule->setVersion(version, datum); });
    }

    // Opens no action itself, so call it inside aktion; vertretung works the same way.
    Fehl* fehl(const QDate& datum)
    {
        auto* f = neu<Fehl>();
        f->setDatum(datum);
        return f;
    }

    Vertretung* vertretung(const QDate& datum)
    {
        auto* v = neu<Vertretung>();
        v->setDatum(datum);
        return v;
    }
};

TEST_F(PlanversionTest, NeueSchuleHatJedeWocheEinmal)
{
    std::set<std::pair<int, int>> paare;
    for (const Version* v : schule->versionen()) {
        paare.insert({v->jahr(), v->nr()});
        EXPECT_EQ(v->planVersion(), 1);
    }
    // Five calendar years of 53 weeks give 5 * 53 = 265 records. The set is as large as the list,
    // so no pair of year and week occurs twice.
    EXPECT_EQ(schule->versionen().size(), 265u);
    EXPECT_EQ(paare.size(), 265u);
    EXPECT_EQ(paare.begin()->first, 0);
    EXPECT_EQ(paare.rbegin()->first, 4);
    EXPECT_EQ(paare.rbegin()->second, 53);
}

TEST_F(PlanversionTest, KalenderWiederholtSichNachFuenfJahren)
{
    setze(2, QDate(2027, 3, 10)); // week 10
    // 2027 and 2032 are five years apart and share a record, while 2028 has its own and stays at
    // version 1.
    EXPECT_EQ(schule->versionInJahr(2027, 10), 2);
    EXPECT_EQ(schule->versionInJahr(2032, 10), 2);
    EXPECT_EQ(schule->versionInJahr(2028, 10), 1);
    EXPECT_EQ(schule->versionAnDatum(QDate(2032, 3, 3)), 2); // week 10 of 2032
}

// The week's own year decides, so all seven days of a week at the turn of the year read one record.
TEST_F(PlanversionTest, WocheAmJahreswechselGiltFuerAlleIhreTage)
{
    setze(2, QDate(2024, 12, 30)); // Monday of week 1 of 2025
    // The loop runs to Sunday, 5 January 2025, so it crosses the year's end after its second day.
    for (int k = 0; k < 7; ++k)
        EXPECT_EQ(schule->versionAnDatum(QDate(2024, 12, 30).addDays(k)), 2) << k;
    EXPECT_EQ(schule->versionInJahr(2025, 1), 2);
    EXPECT_EQ(schule->versionAnDatum(QDate(2025, 1, 6)), 1);
    EXPECT_EQ(schule->versionAnDatum(QDate(2024, 1, 3)), 1); // week 1 of 2024 keeps its own record

    setze(3, QDate(2020, 12, 28)); // Monday of week 53 of 2020
    // 3 January 2021 is the Sunday of week 53 of 2020, so the calendar year of the date would lead
    // to the wrong record.
    EXPECT_EQ(schule->versionAnDatum(QDate(2021, 1, 3)), 3);
    EXPECT_EQ(schule->versionInJahr(2020, 53), 3);
}

TEST_F(PlanversionTest, AntwortFolgtJederAenderungDesKalenders)
{
    const QDate tag(2026, 5, 12);
    EXPECT_EQ(schule->versionAnDatum(tag), 1);
    setze(3, tag);
    EXPECT_EQ(schule->versionAnDatum(tag), 3);
    // Only the assignment is undone, because the set-up was finished as an earlier step.
    ctx.undo();
    EXPECT_EQ(schule->versionAnDatum(tag), 1);
    ctx.redo();
    EXPECT_EQ(schule->versionAnDatum(tag), 3);
    // With two versions left, version 3 no longer exists and its week falls back to version 1.
    aktion([&] { schule->setMaximaleWochen(2); });
    EXPECT_EQ(schule->versionAnDatum(tag), 1);
}

TEST_F(PlanversionTest, FehlendeOderUngueltigeWocheGibtNull)
{
    const QDate tag(2026, 5, 12);
    Version* v = schule->versionZumDatum(tag);
    ASSERT_NE(v, nullptr);
    // Version 7 lies above the limit of 3, so the record exists but the answer is 0, just as for a
    // missing record.
    aktion([&] { v->setPlanVersion(7); }); // a damaged file
    EXPECT_EQ(schule->versionAnDatum(tag), 0);
    aktion([&] { ctx.remove(v); });
    EXPECT_EQ(schule->versionAnDatum(tag), 0);
    EXPECT_EQ(schule->versionZumDatum(tag), nullptr);
    EXPECT_EQ(schule->versionAnDatum(QDate()), 0);
    EXPECT_EQ(schule->versionInJahr(2026, 54), 0);
}

TEST_F(PlanversionTest, VersionAusserhalbDesBereichsAendertNichts)
{
    const QDate tag(2026, 5, 11);
    Fehl* f = nullptr;
    aktion([&] { f = fehl(tag); });
    // With a limit of 3, both 4 and 0 are out of range. The call is ignored as a whole: the week
    // keeps version 1 and the absence survives.
    setze(4, tag);
    setze(0, tag);
    EXPECT_EQ(schule->versionAnDatum(tag), 1);
    EXPECT_TRUE(f->isLive());
}

TEST_F(PlanversionTest, GleicheVersionLoeschtNichts)
{
    const QDate montag(2026, 5, 11);
    Fehl* f = nullptr;
    Vertretung* v = nullptr;
    aktion([&] {
        f = fehl(montag);
        v = vertretung(montag);
    });
    // The week already has version 1. Only a real change of version deletes records, so assigning
    // the same one again costs no data.
    setze(1, montag);
    EXPECT_TRUE(f->isLive());
    EXPECT_TRUE(v->isLive());
}

// The week from 24 March 2025 holds the change to summer time on its Sunday.
TEST_F(PlanversionTest, NeueVersionLoeschtFehlUndVertretungenDerSiebenTage)
{
    const QDate montag(2025, 3, 24);
    std::vector<Fehl*> fehle;
    std::vector<Vertretung*> vertretungen;
    aktion([&] {
        // Offsets 0, 3 and 6 are Monday, Thursday and Sunday of the changed week; 7 is the next
        // Monday, which must stay untouched. The Sunday has only 23 hours where summer time
        // starts, so the range has to be counted in days, not hours.
        for (int k : {0, 3, 6, 7}) {
            fehle.push_back(fehl(montag.addDays(k)));
            vertretungen.push_back(vertretung(montag.addDays(k)));
        }
        // A substitution linked to its absence is deleted along with it, like the unlinked pairs.
        vertretungen[1]->link(Vertretung::Key::fehle, fehle[1]);
    });
    setze(2, montag);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_FALSE(fehle[i]->isLive()) << i;
        EXPECT_FALSE(vertretungen[i]->isLive()) << i;
    }
    EXPECT_TRUE(fehle[3]->isLive());
    EXPECT_TRUE(vertretungen[3]->isLive());
    EXPECT_EQ(schule->versionAnDatum(montag.addDays(6)), 2);

    // The deleted records come back with the old version in a single undo, and the lookup by day
    // finds the substitution again.
    ctx.undo();
    EXPECT_TRUE(fehle[0]->isLive());
    EXPECT_EQ(schule->vertretungenAnDatum(montag).size(), 1u);
}

TEST_F(PlanversionTest, VertretungenEinesTagesSindImmerAktuell)
{
    const QDate a(2026, 2, 2);
    const QDate b(2026, 2, 3);
    Vertretung *va = nullptr, *vb = nullptr;
    aktion([&] {
        va = vertretung(a);
        vb = vertretung(b);
    });
    EXPECT_EQ(schule->vertretungenAnDatum(a), std::vector<Vertretung*>{va});
    // A question about another day in between must not change the next answer for day a.
    EXPECT_EQ(schule->versionAnDatum(b), 1);
    EXPECT_EQ(schule->vertretungenAnDatum(a), std::vector<Vertretung*>{va});

    Vertretung* neueA = nullptr;
    aktion([&] { neueA = vertretung(a); });
    EXPECT_EQ(schule->vertretungenAnDatum(a), (std::vector<Vertretung*>{va, neueA}));

    // Moving a record to another date has to update both days: a grows from two to three, b
    // becomes empty.
    aktion([&] { vb->setDatum(a); });
    EXPECT_EQ(schule->vertretungenAnDatum(a).size(), 3u);
    EXPECT_TRUE(schule->vertretungenAnDatum(b).empty());

    aktion([&] { ctx.remove(va); });
    EXPECT_EQ(schule->vertretungenAnDatum(a).size(), 2u);
    // The restored record returns to its old place at the front, not to the end of the list.
    ctx.undo();
    EXPECT_EQ(schule->vertretungenAnDatum(a).size(), 3u);
    EXPECT_EQ(schule->vertretungenAnDatum(a).front(), va);
}

} // namespace
