/*
 * Runs a long random sequence of edits and checks the model against a second, simpler calculation
 * after each one. zufaelligerSchritt() makes one edit; pruefe() lets neuAufgebaut() work out the
 * marks from the lessons, lays them over the blocks stored in the grids and has pruefeZelltests()
 * compare the owners' answers. The test then undoes and redoes the whole run with the same check.
 * Teachers, classes, rooms and courses are not deleted by any step, so the pointers kept in the
 * vectors stay usable throughout.
 */
#include "Context.h"
#include "Datenmodell.h"
#include "Records.h"
#include "Regelhilfe.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <random>

using store::Context;

namespace {

// A school whose lessons are placed, moved, swapped, fixed and deleted at random, in one or in
// every plan version, and whose courses change teachers, classes, rooms and coupling; after every
// step, undo and redo, every grid and every cell test of every owner must show what a rebuild
// from the lessons would write, and no substitution may outlive its lesson. The cell tests read
// the values the index keeps, so a value kept past a change that should drop it shows here.
class KursGitterTest : public ::testing::Test {
protected:
    static constexpr int wochen = 3;

    Context ctx{datenmodell()};
    Schule* schule = nullptr;
    std::vector<Lehrer*> lehrer;
    std::vector<Klasse*> klassen;
    std::vector<Raum*> raeume;
    std::vector<Kurs*> kurse;
    // Everything that has grids: element() adds teachers, classes and rooms, and SetUp() adds the
    // courses at the end.
    std::vector<store::Record*> besitzer;
    Kopplung* kopplung = nullptr;
    // The fixed seed gives the same numbers on each run, so a failing step can be reached again.
    std::mt19937 zufall{11};

    // Gives 0 to n - 1, so callers add 1 for days, periods and versions. n must be above zero,
    // because the remainder by zero is undefined.
    int wahl(int n) { return static_cast<int>(zufall() % static_cast<unsigned>(n)); }
    template <class T>
    T* eines(const std::vector<T*>& v)
    {
        // An empty list gives null, which happens to lessons at the start and whenever all have
        // been deleted.
        return v.empty() ? nullptr : v[static_cast<std::size_t>(wahl(static_cast<int>(v.size())))];
    }

    void SetUp() override
    {
        Context::Action a(ctx, "Aufbau");
        schule = ctx.insert<Schule>();
        schule->setMaximaleWochen(wochen);
        for (int i = 0; i < 3; ++i) {
            lehrer.push_back(element<Lehrer>(i));
            klassen.push_back(element<Klasse>(i));
            raeume.push_back(element<Raum>(i));
        }
        for (int i = 0; i < 6; ++i) {
            Kurs* k = ctx.insert<Kurs>();
            k->setSchule(schule);
            k->setNr(i);
            // The remainders make courses share elements, so their lessons meet in the same grids.
            // Course 4, for example, gets teacher 1, class 0 and rooms 1 and 2.
            k->link(Kurs::Key::lehrer, lehrer[static_cast<std::size_t>(i % 3)]);
            k->link(Kurs::Key::klassen, klassen[static_cast<std::size_t>(i % 2)]);
            k->link(Kurs::Key::raeume, raeume[static_cast<std::size_t>(i % 3)]);
            k->link(Kurs::Key::raeume, raeume[static_cast<std::size_t>((i + 1) % 3)]);
            for (int w = 1; w <= wochen; ++w) {
                auto* st = ctx.insert<Stunde>();
                st->setKurs(k);
                st->setWoche(w);
                st->setWert(5);
            }
            gitter(k);
            kurse.push_back(k);
        }
        kopplung = ctx.insert<Kopplung>();
        kopplung->setSchule(schule);
        // Two courses start out coupled, so coupled and uncoupled marks can both occur from the
        // first step.
        kurse[4]->setKopplung(kopplung);
        kurse[5]->setKopplung(kopplung);
        besitzer.insert(besitzer.end(), kurse.begin(), kurse.end());
        // Undoing everything must end at this school without lessons, not take the school itself
        // apart.
        ctx.clearUndo();
        // The limit has to hold the whole run of 400 steps; if the oldest were dropped, undo would
        // stop before the plan is empty.
        ctx.setUndoLimit(1000);
    }

    template <class T>
    T* element(int nr)
    {
        T* e = ctx.insert<T>();
        e->setSchule(schule);
        e->setNr(nr);
        gitter(e);
        besitzer.push_back(e);
        return e;
    }

    template <class T>
    void gitter(T* b)
    {
        for (int w = 1; w <= wochen; ++w)
            neuesGitter(b, w);
    }

    Sperrung* neuesGitter(store::Record* b, int woche)
    {
        auto* g = ctx.insert<Sperrung>();
        g->setWoche(woche);
        // One byte for each cell, all zero: a new grid blocks nothing.
        g->setWert(QByteArray(zelle::anzahl, '\0'));
        // A grid has separate links for courses and plan elements, and the type test decides which
        // cast is valid.
        if (b->is<Kurs>())
            g->setKurs(static_cast<Kurs*>(b));
        else
            g->setPlanelement(static_cast<Planelement*>(b));
        return g;
    }

    // Null is a normal answer here, since a random step can remove an owner's grid.
    static Sperrung* gitterIn(const store::Record* b, int woche)
    {
        for (Sperrung* g : gitterVon(b))
            if (g->woche() == woche)
                return g;
        return nullptr;
    }

    // A vector of its own, so the lessons can be changed or deleted while a caller goes through
    // it.
    std::vector<Setzung*> setzungen() const { return ctx.all<Setzung>().toVector(); }

    // With every version at once, an action takes the lesson's parallel lessons along.
    std::vector<Setzung*> ziele(Setzung* s) const
    {
        return schule->gleichzeitig() ? s->paralleleSetzungen() : std::vector<Setzung*>{s};
    }

    void zufaelligerSchritt()
    {
        // The rule changes before the action below is opened, so it is not part of that action.
        if (wahl(10) == 0)
            setzeRegel(schule, &Regeln::gleichzeitig, wahl(2) == 0);
        Context::Action a(ctx, "Zufall");
        // May be null while there are no lessons; the cases that use it then do nothing.
        Setzung* s = eines(setzungen());
        switch (wahl(21)) {
        // Eight of the 21 cases place a lesson, so the plan fills up in spite of the deletions.
        // With 5 days and 4 periods there are only 20 cells, and lessons soon share them.
        case 0:
        case 1:
        case 10:
        case 11:
        case 12:
        case 13:
        case 18:
        case 19:
            eines(kurse)->neueSetzungAnTag(1 + wahl(5), 1 + wahl(4), wahl(2) == 0);
            break;
        case 2: // move
            if (s) {
                // Drawn once before the loop, so that parallel lessons end up in the same cell.
                const int tag = 1 + wahl(5), stunde = 1 + wahl(4);
                for (Setzung* z : ziele(s)) {
                    z->setTag(tag);
                    z->setStunde(stunde);
                }
            }
            break;
        case 3: // swap
            if (Setzung* t = eines(setzungen()); s && t) {
                // The cell of s is kept first because the next lines overwrite it. If t is the
                // same lesson, nothing changes in the end.
                const int tag = s->tag(), stunde = s->stunde();
                s->setTag(t->tag());
                s->setStunde(t->stunde());
                t->setTag(tag);
                t->setStunde(stunde);
            }
            break;
        case 4: // fix
            if (s)
                for (Setzung* z : ziele(s))
                    z->setFixiert(!s->fixiert());
            break;
        case 5: // delete
            if (s)
                for (Setzung* z : ziele(s))
                    z->kurs()->loescheSetzung(z);
            break;
        case 6:
            eines(kurse)->loescheAktuelleSetzungen();
            break;
        case 7:
            if (s)
                s->setRaum(wahl(3) == 0 ? nullptr : eines(raeume));
            break;
        case 8:
            if (s) {
                // Ties a substitution to the lesson, so that a later deletion of the lesson can be
                // checked for leaving none behind.
                auto* v = ctx.insert<Vertretung>();
                v->setSchule(schule);
                v->setSetzung(s);
            }
            break;
        case 9: {
            // Either lifts a block on a course or sets one for a teacher in a random version, if
            // the teacher still has a grid there.
            const int tag = 1 + wahl(5), stunde = 1 + wahl(4);
            if (wahl(2) == 0)
                eines(kurse)->sperrungEntfernenAnTag(tag, stunde);
            else if (Sperrung* g = eines(lehrer)->sperrungInWoche(1 + wahl(wochen)))
                g->setzeWert(1, tag, stunde);
            // Changing the current version moves no lesson, but it changes what the cell tests and
            // the count of current lessons must answer.
            if (wahl(4) == 0)
                schule->setAktuelleWoche(1 + wahl(wochen));
            break;
        }
        case 14:
            eines(kurse)->setKopplung(wahl(3) == 0 ? nullptr : kopplung);
            break;
        case 15: // rooms show only the lessons of courses that allow them
            if (wahl(2) == 0)
                eines(kurse)->link(Kurs::Key::raeume, eines(raeume));
            else
                eines(kurse)->unlink(Kurs::Key::raeume, eines(raeume));
            break;
        case 16: {
            // Linking something already linked, or unlinking something that is not, can be drawn
            // as well.
            Kurs* k = eines(kurse);
            const bool klasse = wahl(2) == 0;
            const int key = klasse ? Kurs::Key::klassen : Kurs::Key::lehrer;
            store::Record* e = klasse ? static_cast<store::Record*>(eines(klassen)) : eines(lehrer);
            if (wahl(2) == 0)
                k->link(key, e);
            else
                k->unlink(key, e);
            break;
        }
        case 17: // the coupling goes, its courses are uncoupled, and a new one couples two courses
            ctx.remove(kopplung);
            kopplung = ctx.insert<Kopplung>();
            kopplung->setSchule(schule);
            // Both draws may hit the same course, which is then alone in the new coupling.
            eines(kurse)->setKopplung(kopplung);
            eines(kurse)->setKopplung(kopplung);
            break;
        case 20: { // a grid goes, or one comes with a block where the owner had none
            store::Record* b = eines(besitzer);
            const int woche = 1 + wahl(wochen);
            if (Sperrung* g = gitterIn(b, woche))
                ctx.remove(g);
            else
                neuesGitter(b, woche)->setzeWert(1, 1 + wahl(5), 1 + wahl(4));
            break;
        }
        }
    }

    // Owner -> version -> cell -> the mark a rebuild writes: the highest lesson mark there.
    std::map<const store::Record*, std::map<int, std::map<int, int>>> neuAufgebaut() const
    {
        std::map<const store::Record*, std::map<int, std::map<int, int>>> m;
        for (const Setzung* s : setzungen()) {
            const int z = zelle::index(s->tag(), s->stunde());
            const Kurs* k = s->kurs();
            // A plain lesson gives 2, a coupled one 3, a fixed one 4 and one that is both 5. All
            // lie above 1, the value of a block.
            const int mark = 2 + (k->kopplung() ? 1 : 0) + (s->fixiert() ? 2 : 0);
            // Missing entries start at 0, and the maximum makes the result independent of the
            // order of lessons: a fixed lesson with 4 and a coupled one with 3 in the same cell
            // give 4.
            auto trage = [&](const store::Record* b) { m[b][s->woche()][z] = std::max(m[b][s->woche()][z], mark); };
            trage(k);
            for (const Lehrer* l : k->lehrer())
                trage(l);
            for (const Klasse* c : k->klassen())
                trage(c);
            // A room the course does not allow gets no mark, although the lesson stands in it.
            if (s->raum() && k->raeume().contains(s->raum()))
                trage(s->raum());
        }
        return m;
    }

    static store::RecordSetView<Sperrung> gitterVon(const store::Record* b)
    {
        return b->is<Kurs>() ? static_cast<const Kurs*>(b)->sperrung() : static_cast<const Planelement*>(b)->sperrung();
    }

    // Version -> cell -> the value the owner's grid of that version must show.
    using Soll = std::map<int, std::array<int, zelle::anzahl>>;

    void pruefe()
    {
        // Not const, because reading a cell without lessons through [] below adds it with 0.
        auto soll = neuAufgebaut();
        for (const store::Record* b : besitzer) {
            Soll werte;
            for (const Sperrung* g : gitterVon(b))
                for (int z = 0; z < zelle::anzahl; ++z) {
                    // Only the byte 1 counts as a block.
                    const int block = g->wert().at(z) == 1 ? 1 : 0;
                    const int mark = soll[b][g->woche()][z];
                    // A lesson hides a block: with a block and a coupled lesson the cell shows 3,
                    // and once the lesson has gone it shows 1 again.
                    werte[g->woche()][static_cast<std::size_t>(z)] = mark ? mark : block;
                    ASSERT_EQ(g->wertAnZelle(z), mark ? mark : block)
                        << b->entity().name() << " " << b->id() << " woche " << g->woche() << " zelle " << z;
                }
            // An ASSERT leaves only the function it stands in, so the wrapper is needed to stop
            // here too when the inner check fails.
            if (b->is<Kurs>())
                ASSERT_NO_FATAL_FAILURE(pruefeZelltests(static_cast<const Kurs*>(b), werte));
            else
                ASSERT_NO_FATAL_FAILURE(pruefeZelltests(static_cast<const Planelement*>(b), werte));
        }
        for (const Kurs* k : kurse) {
            // Counted from the lessons themselves, to compare with the number the course gives.
            int aktuell = 0;
            for (const Setzung* s : k->setzungen())
                aktuell += s->woche() == schule->aktuelleWoche() ? 1 : 0;
            ASSERT_EQ(k->anzahlAktuelleSetzungen(), aktuell);
        }
        for (const Vertretung* v : ctx.all<Vertretung>())
            ASSERT_TRUE(v->setzung() && v->setzung()->isLive());
    }

    // Free, blocked and taken of each version and of the version being edited, or of all
    // versions at once with "aktionenGleichzeitig".
    template <class Besitzer>
    void pruefeZelltests(const Besitzer* b, const Soll& werte) const
    {
        const bool gleichzeitig = schule->gleichzeitig();
        auto wert = [&](int woche, int z) {
            const auto it = werte.find(woche);
            // A version without a grid reads as free, even if lessons stand in it, because the
            // cell tests answer from the grids.
            return it == werte.end() ? 0 : it->second[static_cast<std::size_t>(z)];
        };
        for (int z = 0; z < zelle::anzahl; ++z) {
            const int tag = zelle::tag(z), stunde = zelle::stunde(z);
            // Free needs all versions to be free, while one version is enough for blocked or
            // taken. Values 0, 1 and 3 in the three versions therefore make the cell blocked and
            // taken at once, which a single version cannot be.
            bool alleFrei = true, einerGesperrt = false, einerBesetzt = false;
            for (int w = 1; w <= wochen; ++w) {
                const int v = wert(w, z);
                alleFrei = alleFrei && v == 0;
                einerGesperrt = einerGesperrt || v == 1;
                einerBesetzt = einerBesetzt || v > 1;
                ASSERT_EQ(b->freiInWoche(w, tag, stunde), v == 0) << b->id() << " woche " << w << " zelle " << z;
                ASSERT_EQ(b->gesperrtInWoche(w, tag, stunde), v == 1) << b->id() << " woche " << w << " zelle " << z;
                ASSERT_EQ(b->besetztInWoche(w, tag, stunde), v > 1) << b->id() << " woche " << w << " zelle " << z;
            }
            // With the rule off only this value counts, whatever the other versions hold.
            const int v = wert(schule->aktuelleWoche(), z);
            ASSERT_EQ(b->freiAnTag(tag, stunde), gleichzeitig ? alleFrei : v == 0) << b->id() << " zelle " << z;
            ASSERT_EQ(b->gesperrtAnTag(tag, stunde), gleichzeitig ? einerGesperrt : v == 1) << b->id() << " zelle " << z;
            ASSERT_EQ(b->besetztAnTag(tag, stunde), gleichzeitig ? einerBesetzt : v > 1) << b->id() << " zelle " << z;
        }
    }
};

TEST_F(KursGitterTest, EveryGridMatchesARebuildThroughActionsUndoAndRedo)
{
    std::size_t hoechstens = 0;
    int schritte = 0;
    for (int i = 0; i < 400; ++i) {
        zufaelligerSchritt();
        ASSERT_NO_FATAL_FAILURE(pruefe()) << "step " << i;
        hoechstens = std::max(hoechstens, setzungen().size());
    }
    // Guards the test itself: on an almost empty plan the comparisons would pass without showing
    // much.
    EXPECT_GT(hoechstens, 30u);
    const std::size_t amEnde = setzungen().size();
    // The steps back are counted, not taken to be 400, so that the redo loop goes forward by
    // exactly as many.
    for (; ctx.canUndo(); ++schritte) {
        ctx.undo();
        ASSERT_NO_FATAL_FAILURE(pruefe()) << "undo " << schritte;
    }
    // SetUp() places no lessons, so any left here would mean an undo that did not take back its
    // whole step.
    EXPECT_TRUE(setzungen().empty());
    for (int i = 0; i < schritte; ++i) {
        ctx.redo();
        ASSERT_NO_FATAL_FAILURE(pruefe()) << "redo " << i;
    }
    EXPECT_EQ(setzungen().size(), amEnde);
    EXPECT_FALSE(ctx.canRedo());
}

} // namespace
