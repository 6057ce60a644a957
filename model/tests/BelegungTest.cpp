/*
 * Checks that the occupancy index `Belegung` follows changes of lessons and teacher links, and
 * that the `Sperrung` grids show the right mark per cell. The random test compares the index with
 * a walk over all lessons after each action and again after each undo. The other tests set up
 * single situations on the same small school and compare exact values.
 */
#include "Belegung.h"
#include "Belegungseintrag.h"
#include "Datenmodell.h"
#include "Records.h"
#include "Regelhilfe.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>

using store::Context;

namespace {

// A small school whose lessons are moved about at random; the index must always equal what a
// walk over all lessons says.
class BelegungTest : public ::testing::Test {
protected:
    Context ctx{datenmodell()};
    Schule* schule = nullptr;
    std::vector<Lehrer*> lehrer;
    std::vector<Klasse*> klassen;
    std::vector<Raum*> raeume;
    std::vector<Kurs*> kurse;
    // The fixed seed and the plain modulo in `wahl` give the same sequence of actions on each run,
    // so a failure can be repeated.
    std::mt19937 zufall{7};

    // Draws from 0 to n - 1; `n` must be above 0, so callers test for an empty list first.
    int wahl(int n) { return static_cast<int>(zufall() % static_cast<unsigned>(n)); }

    void SetUp() override
    {
        Context::Action a(ctx, "Aufbau");
        schule = ctx.insert<Schule>();
        schule->setMaximaleWochen(2);
        for (int i = 0; i < 3; ++i)
            lehrer.push_back(neu<Lehrer>());
        for (int i = 0; i < 2; ++i)
            klassen.push_back(neu<Klasse>());
        for (int i = 0; i < 2; ++i)
            raeume.push_back(neu<Raum>());
        for (int i = 0; i < 4; ++i) {
            Kurs* k = ctx.insert<Kurs>();
            k->setSchule(schule);
            // Courses 0 and 3 share a teacher, courses 0 and 2 as well as 1 and 3 a class, so one
            // owner's cell can hold lessons of several courses.
            k->link(Kurs::Key::lehrer, lehrer[static_cast<std::size_t>(i % 3)]);
            k->link(Kurs::Key::klassen, klassen[static_cast<std::size_t>(i % 2)]);
            // No course allows the second room, yet random lessons may stand there.
            k->link(Kurs::Key::raeume, raeume[0]);
            kurse.push_back(k);
        }
        for (store::Record* r : std::vector<store::Record*>(lehrer.begin(), lehrer.end()))
            gitter(r);
        gitter(raeume[0]);
        gitter(kurse[0]);
    }

    template <class T>
    T* neu()
    {
        T* t = ctx.insert<T>();
        t->setSchule(schule);
        return t;
    }

    void gitter(store::Record* besitzer)
    {
        for (int w = 1; w <= 2; ++w) {
            Sperrung* g = ctx.insert<Sperrung>();
            g->setWoche(w);
            // One zero byte for each of the 112 cells: nothing is blocked at first.
            g->setWert(QByteArray(112, '\0'));
            // The casts are unchecked, so the type test has to decide which one applies.
            if (besitzer->is<Kurs>())
                g->setKurs(static_cast<Kurs*>(besitzer));
            else
                g->setPlanelement(static_cast<Planelement*>(besitzer));
        }
    }

    void zufaelligeAktion()
    {
        Context::Action a(ctx, "Zufall");
        const auto setzungen = ctx.all(Setzung::entity());
        switch (wahl(6)) {
        case 0: {
            Setzung* s = ctx.insert<Setzung>();
            s->setKurs(kurse[static_cast<std::size_t>(wahl(4))]);
            s->setWoche(1 + wahl(2));
            // Two versions, two days and three periods make only 12 cells, so lessons soon share
            // one.
            s->setTag(1 + wahl(2));
            s->setStunde(1 + wahl(3));
            s->setRaum(raeume[static_cast<std::size_t>(wahl(2))]);
            break;
        }
        case 1:
            if (!setzungen.empty())
                ctx.remove(setzungen[static_cast<std::size_t>(wahl(static_cast<int>(setzungen.size())))]);
            break;
        case 2:
            if (!setzungen.empty())
                static_cast<Setzung*>(setzungen.front())->setTag(1 + wahl(3));
            break;
        case 3:
            // The course may already have lessons, and the index must then add all of them to the
            // teacher; unlinking must take them away again.
            kurse[static_cast<std::size_t>(wahl(4))]->link(Kurs::Key::lehrer, lehrer[static_cast<std::size_t>(wahl(3))]);
            break;
        case 4:
            kurse[static_cast<std::size_t>(wahl(4))]->unlink(Kurs::Key::lehrer, lehrer[static_cast<std::size_t>(wahl(3))]);
            break;
        case 5:
            // Fixing a lesson moves nothing, so the index must stay as it is.
            if (!setzungen.empty())
                static_cast<Setzung*>(setzungen.back())->setFixiert(wahl(2) == 0);
            break;
        }
    }

    // Owner -> version -> cell -> lessons, from a walk over every lesson.
    std::map<const store::Record*, std::map<int, std::map<int, std::set<Setzung*>>>> erwartet()
    {
        std::map<const store::Record*, std::map<int, std::map<int, std::set<Setzung*>>>> m;
        for (store::Record* r : ctx.all(Setzung::entity())) {
            auto* s = static_cast<Setzung*>(r);
            const int z = zelle::index(s->tag(), s->stunde());
            // Relies on each lesson having a course: lessons are inserted with one, and no action
            // removes courses.
            m[s->kurs()][s->woche()][z].insert(s);
            for (Lehrer* l : s->kurs()->lehrer())
                m[l][s->woche()][z].insert(s);
            for (Klasse* k : s->kurs()->klassen())
                m[k][s->woche()][z].insert(s);
            // The room comes from the lesson itself, whether or not the course allows it.
            if (s->raum())
                m[s->raum()][s->woche()][z].insert(s);
        }
        return m;
    }

    void pruefeIndex()
    {
        auto soll = erwartet();
        std::vector<store::Record*> besitzer(lehrer.begin(), lehrer.end());
        besitzer.insert(besitzer.end(), klassen.begin(), klassen.end());
        besitzer.insert(besitzer.end(), raeume.begin(), raeume.end());
        besitzer.insert(besitzer.end(), kurse.begin(), kurse.end());
        for (store::Record* b : besitzer)
            for (int w = 1; w <= 2; ++w)
                for (int z = 0; z < zelle::anzahl; ++z) {
                    std::set<Setzung*> ist;
                    // A version without an entry counts as empty.
                    if (const Wochenbelegung* wb = Belegung::eintrag(b)->woche(w))
                        wb->fuerJedeAn(z, [&](Setzung* s) { ist.insert(s); });
                    // `soll` is a local copy because `[]` adds an empty set for a cell without
                    // lessons, which is the expected value there.
                    ASSERT_EQ(ist, soll[b][w][z]) << b->entity().name() << " woche " << w << " zelle " << z;
                }
    }
};

TEST_F(BelegungTest, IndexFollowsRandomActionsAndTheirUndo)
{
    // Comes before the first check, because `pruefeIndex` uses the result of `Belegung::eintrag`
    // untested.
    Belegung::sicherstellen(schule);
    int schritte = 0;
    for (int i = 0; i < 300; ++i) {
        zufaelligeAktion();
        if (ctx.undoName() == "Zufall")
            ++schritte;
        pruefeIndex();
    }
    while (schritte-- > 0) {
        ctx.undo();
        pruefeIndex();
    }
    // The set-up inserts no lessons, so with the random actions undone none may be left.
    EXPECT_TRUE(ctx.all(Setzung::entity()).empty());
}

TEST_F(BelegungTest, GridsShowLessonMarksOverBlocksAndKeepTheBlocks)
{
    // `gitter` gave this teacher a grid for version 1, so the search result can be dereferenced.
    Sperrung* g = *std::find_if(lehrer[0]->sperrung().begin(), lehrer[0]->sperrung().end(),
                                [](Sperrung* s) { return s->woche() == 1; });
    Context::Action a(ctx, "Setzen");
    // Value 1, a block, at day 2, period 3.
    g->setzeWert(1, 2, 3);
    EXPECT_EQ(g->wertAnTag(2, 3), 1);

    Setzung* s = ctx.insert<Setzung>();
    s->setKurs(kurse[0]); // taught by lehrer[0]
    s->setTag(2);
    s->setStunde(3);
    // The lesson's mark 2 now covers the block's 1. No version was set on the lesson, so it shows
    // in version 1 by default.
    EXPECT_EQ(g->wertAnTag(2, 3), 2);
    kurse[0]->setKopplung(ctx.insert<Kopplung>());
    s->setFixiert(true);
    // Coupled and fixed, the same lesson shows as 5.
    EXPECT_EQ(g->wertAnTag(2, 3), 5);

    s->setStunde(4);
    // With the lesson moved on, the block under it shows again, so the mark never overwrote it.
    EXPECT_EQ(g->wertAnTag(2, 3), 1);
    EXPECT_EQ(g->wertAnTag(2, 4), 5);
    // Day 8 and cell 112 lie outside the grid and give 0 rather than a read past the end.
    EXPECT_EQ(g->wertAnTag(8, 1), 0);
    EXPECT_EQ(g->wertAnZelle(112), 0);

    // A room shows only lessons of courses that allow it, though the lesson stands there.
    Sperrung* raumGitter = *std::find_if(raeume[0]->sperrung().begin(), raeume[0]->sperrung().end(),
                                         [](Sperrung* r) { return r->woche() == 1; });
    s->setRaum(raeume[0]);
    EXPECT_EQ(raumGitter->wertAnTag(2, 4), 5);
    kurse[0]->unlink(Kurs::Key::raeume, raeume[0]);
    EXPECT_EQ(raumGitter->wertAnTag(2, 4), 0);
    // The index still has the lesson in the room; only the grid's value leaves it out.
    EXPECT_NE(Belegung::eintrag(raeume[0])->woche(1)->erste[static_cast<std::size_t>(zelle::index(2, 4))], nullptr);
}

// The values of the version being edited are remembered; computing another version's values
// must not leave them behind in moved storage (the sanitizer build sees a stale read).
TEST_F(BelegungTest, AnotherVersionAskedForLeavesTheCurrentOneReadable)
{
    setzeRegel(schule, &Regeln::gleichzeitig, false);
    {
        Context::Action a(ctx, "Sperren");
        lehrer[1]->sperrungInWoche(1)->setzeWert(1, 2, 3);
    }
    // The order of these calls is the test: version 1 is asked first, then version 2, where the
    // cell is free, then version 1 again, whose block must still be seen.
    EXPECT_TRUE(lehrer[1]->gesperrtAnTag(2, 3));
    EXPECT_TRUE(lehrer[1]->freiInWoche(2, 2, 3));
    EXPECT_TRUE(lehrer[1]->gesperrtAnTag(2, 3));
    EXPECT_FALSE(lehrer[1]->freiAnTag(2, 3));
}

} // namespace
