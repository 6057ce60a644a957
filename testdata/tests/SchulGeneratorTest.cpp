/*
 * Checks generated schools of a small and a large size, from the numbering of their elements to
 * the plan and the substitutions. The parameterised tests read one school per size, built on first
 * use and shared for the whole run, so they must not change it. Tests that need a fresh school
 * generate it in a context of their own. The rules of the plan are worked out again from the
 * stored records instead of being asked of the generator.
 */
#include "SchulGenerator.h"

#include "Context.h"
#include "Datenmodell.h"
#include "GraphDump.h"
#include "Records.h"
#include "Zelle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <numeric>
#include <set>
#include <tuple>

namespace {

struct Fall {
    // Serves as cache key and as test name suffix, so it must be unique and consist of letters,
    // digits and underscores.
    const char* name;
    SchulGroesse groesse;
};

// GoogleTest finds this overload by the argument's type and prints the name instead of the raw
// bytes of the parameter.
void PrintTo(const Fall& fall, std::ostream* os)
{
    *os << fall.name;
}

// Each size is built once for all tests that only read it.
struct Erzeugt {
    std::unique_ptr<store::Context> context;
    Schule* schule;
};

// An entry without a context has not been built yet. References into a std::map stay valid when
// another size is added, so callers can hold on to the result.
const Erzeugt& erzeugt(const Fall& fall)
{
    static std::map<std::string, Erzeugt> schulen;
    auto& e = schulen[fall.name];
    if (!e.context) {
        e.context = std::make_unique<store::Context>(datenmodell());
        e.schule = SchulGenerator::erzeuge(*e.context, fall.groesse);
    }
    return e;
}

// Versions count from 1, so the 0 for a week without an entry matches no placed lesson and makes
// the comparison fail.
int planVersion(const Schule* schule, const QDate& datum)
{
    int jahr = 0;
    const int woche = datum.weekNumber(&jahr);
    for (const Version* v : schule->versionen())
        if (v->jahr() == jahr % 5 && v->nr() == woche)
            return v->planVersion();
    return 0;
}

template <class T>
bool eindeutigeKuerzel(const std::vector<T*>& elemente)
{
    std::set<QString> kuerzel;
    for (const T* e : elemente)
        if (!kuerzel.insert(e->kuerzel()).second)
            return false;
    return true;
}

// Sorted, so that comparing with bisAuf fails on a gap, a duplicate or a wrong start alike: 0, 2,
// 2 is not 0, 1, 2.
template <class T>
std::vector<int> nummern(const std::vector<T*>& records)
{
    std::vector<int> nr;
    for (const T* r : records)
        nr.push_back(r->nr());
    std::sort(nr.begin(), nr.end());
    return nr;
}

std::vector<int> bisAuf(int n)
{
    std::vector<int> v(static_cast<std::size_t>(n));
    std::iota(v.begin(), v.end(), 0);
    return v;
}

// Looks only at grids of the lesson's own version, since a cell may be blocked in one version and
// open in another.
bool gesperrt(const store::RecordSetView<Sperrung>& gitter, const Setzung* s)
{
    for (const Sperrung* sperrung : gitter)
        if (sperrung->woche() == s->woche() && sperrung->wert().at(zelle::index(s->tag(), s->stunde())) == 1)
            return true;
    return false;
}

class SchulGeneratorTest : public ::testing::TestWithParam<Fall> {
protected:
    const store::Context& context() const { return *erzeugt(GetParam()).context; }
    const Schule* schule() const { return erzeugt(GetParam()).schule; }
    const SchulGroesse& groesse() const { return GetParam().groesse; }
};

TEST_P(SchulGeneratorTest, GleicheGroesseGibtGleicheSchule)
{
    // Generated from scratch beside the cached school, so a result that depended on anything but
    // the size, such as leftover state, could show up as a difference.
    store::Context zweiter(datenmodell());
    SchulGenerator::erzeuge(zweiter, groesse());
    EXPECT_EQ(zweiter.liveCount(), context().liveCount());
    // Compared inside EXPECT_TRUE, so that a failure does not print both dumps.
    EXPECT_TRUE(graphDump(zweiter) == graphDump(context()));
    EXPECT_FALSE(zweiter.canUndo());
}

TEST_P(SchulGeneratorTest, ElementeSindDurchnummeriertUndEindeutigBenannt)
{
    EXPECT_TRUE(eindeutigeKuerzel(schule()->lehrer().toVector()));
    EXPECT_TRUE(eindeutigeKuerzel(schule()->klassen().toVector()));
    EXPECT_TRUE(eindeutigeKuerzel(schule()->raeume().toVector()));
    EXPECT_TRUE(eindeutigeKuerzel(schule()->faecher().toVector()));
    EXPECT_EQ(nummern(schule()->lehrer().toVector()), bisAuf(groesse().lehrer));
    EXPECT_EQ(nummern(schule()->klassen().toVector()), bisAuf(groesse().klassen));
    EXPECT_EQ(nummern(schule()->raeume().toVector()), bisAuf(groesse().raeume));
    EXPECT_EQ(nummern(schule()->faecher().toVector()), bisAuf(groesse().faecher));
    EXPECT_EQ(nummern(schule()->kurse().toVector()), bisAuf(groesse().kurse));
    EXPECT_EQ(nummern(schule()->kopplungen().toVector()), bisAuf(groesse().kopplungen));
    EXPECT_EQ(nummern(schule()->uvs().toVector()), bisAuf(groesse().uvs));
}

// Every teacher, class, room and course has one 112-cell grid of blocks per version; every teacher and
// class one target load and every course one number of weekly lessons. The school has one of
// each template per version.
TEST_P(SchulGeneratorTest, JedeVersionHatGitterUndStunden)
{
    // Keyed by owner and version. The number of keys reveals a missing grid and the count per key
    // a double one; either check alone would let one of the two errors pass.
    std::map<std::pair<const store::Record*, int>, int> gitter, stunden;
    for (const Sperrung* s : schule()->sperrungen()) {
        const QByteArray wert = s->wert();
        EXPECT_EQ(wert.size(), 112);
        EXPECT_TRUE(std::all_of(wert.begin(), wert.end(), [](char c) { return c == 0 || c == 1; }));
        ++gitter[{s->planelement() ? static_cast<const store::Record*>(s->planelement()) : s->kurs(), s->woche()}];
    }
    for (const Stunde* s : schule()->stunden())
        ++stunden[{s->kurs() ? static_cast<const store::Record*>(s->kurs()) : s->sollelement(), s->woche()}];
    const std::size_t planelemente = schule()->lehrer().size() + schule()->klassen().size() + schule()->raeume().size();
    const auto w = static_cast<std::size_t>(groesse().wochen);
    EXPECT_EQ(gitter.size(), (planelemente + schule()->kurse().size()) * w);
    // Rooms have no target load, so they are left out of this sum.
    EXPECT_EQ(stunden.size(), (schule()->lehrer().size() + schule()->klassen().size() + schule()->kurse().size()) * w);
    for (const auto& [wer, anzahl] : gitter)
        EXPECT_EQ(anzahl, 1) << wer.first->entity().name();
    for (const auto& [wer, anzahl] : stunden)
        EXPECT_EQ(anzahl, 1) << wer.first->entity().name();
    EXPECT_EQ(schule()->grunddatenSperrungen().size(), w);
    EXPECT_EQ(schule()->kursSperrungen().size(), w);
    EXPECT_EQ(schule()->lehrerSollStunden().size(), w);
    EXPECT_EQ(schule()->klassenSollStunden().size(), w);
}

TEST_P(SchulGeneratorTest, StundenLiegenImRasterUndBeiIhremKurs)
{
    for (const Setzung* s : schule()->setzungen()) {
        EXPECT_EQ(s->kurs()->schule(), schule());
        EXPECT_GE(s->woche(), 1);
        EXPECT_LE(s->woche(), schule()->maximaleWochen());
        EXPECT_GE(s->tag(), 1);
        EXPECT_LE(s->tag(), 5);
        EXPECT_GE(s->stunde(), 1);
        EXPECT_LE(s->stunde(), 10);
        // A lesson has no room when none of its course's rooms was free in the cell.
        if (s->raum()) {
            EXPECT_TRUE(s->kurs()->raeume().contains(s->raum()));
        }
    }
}

// No teacher and no room twice in one cell of one version, and no lesson in a cell its course
// or one of its teachers blocks.
TEST_P(SchulGeneratorTest, KeinLehrerUndKeinRaumDoppeltBelegt)
{
    // Teachers and rooms can share one set because their record addresses differ. The insert
    // reports false when the same record already has that cell in that version.
    std::set<std::tuple<const store::Record*, int, int, int>> belegt;
    for (const Setzung* s : schule()->setzungen()) {
        if (s->raum()) {
            EXPECT_TRUE(belegt.insert({s->raum(), s->woche(), s->tag(), s->stunde()}).second);
        }
        EXPECT_FALSE(gesperrt(s->kurs()->sperrung(), s));
        for (const Lehrer* l : s->kurs()->lehrer()) {
            EXPECT_TRUE(belegt.insert({l, s->woche(), s->tag(), s->stunde()}).second) << l->kuerzel().toStdString();
            EXPECT_FALSE(gesperrt(l->sperrung(), s));
        }
    }
}

TEST_P(SchulGeneratorTest, FastAlleStundenSindGesetzt)
{
    int soll = 0;
    // The list also holds the target loads of teachers and classes, which are not lessons to
    // place.
    for (const Stunde* s : schule()->stunden())
        if (s->kurs())
            soll += s->wert();
    // The planner may leave lessons unplaced, but no more than a tenth: a sum of 200 needs 180 to
    // 200 placed lessons.
    EXPECT_GE(static_cast<double>(schule()->setzungen().size()), 0.9 * soll);
    EXPECT_LE(static_cast<int>(schule()->setzungen().size()), soll);
}

// A substitution covers a lesson of the version in force on its date, on that weekday; the
// substitute is neither absent nor teaching elsewhere in that cell.
TEST_P(SchulGeneratorTest, VertretungenPassenZuPlanUndFehlzeiten)
{
    // Remembers each substitute's date and period, so that a second use in the same period fails.
    std::set<std::tuple<const Lehrer*, QDate, int>> unterwegs;
    for (const Setzung* s : schule()->setzungen())
        for (const Vertretung* v : s->vertretungen())
            EXPECT_EQ(v->datum().dayOfWeek(), s->tag());
    for (const Vertretung* v : schule()->vertretung()) {
        // The partner of a swap may have no absence of its own; for it only the weekday check
        // above applies.
        if (v->fehle().empty())
            continue;
        const Setzung* s = v->setzung();
        EXPECT_EQ(s->woche(), planVersion(schule(), v->datum()));
        if (!v->lehrer())
            continue;
        for (const Fehl* f : v->fehle())
            EXPECT_NE(f->planelement(), v->lehrer());
        // Lessons in other versions do not count, as only one version is in force on the date.
        for (const Kurs* k : v->lehrer()->kurse())
            for (const Setzung* eigene : k->setzungen())
                EXPECT_FALSE(eigene->woche() == s->woche() && eigene->tag() == s->tag() && eigene->stunde() == s->stunde());
        EXPECT_TRUE(unterwegs.insert({v->lehrer(), v->datum(), s->stunde()}).second);
    }
}

TEST_P(SchulGeneratorTest, EinigeVertretungenSindGetauscht)
{
    int paare = 0;
    for (const Vertretung* v : schule()->vertretung())
        if (v->zu()) {
            ++paare;
            EXPECT_EQ(v->zu()->datum(), v->datum());
            EXPECT_EQ(v->zu()->von(), v);
        }
    EXPECT_GT(paare, 0);
}

INSTANTIATE_TEST_SUITE_P(Groessen, SchulGeneratorTest,
                         ::testing::Values(Fall{"klein", SchulGroesse::klein()}, Fall{"gross", SchulGroesse::gross()}),
                         [](const auto& fall) { return std::string(fall.param.name); });

TEST(SchulGenerator, KleineSchuleHatJedeArtVonDatensatz)
{
    // The small size is enough to show that every concrete record type of the data model gets
    // data. A type the generator leaves empty is reported by name.
    store::Context context(datenmodell());
    SchulGenerator::erzeuge(context, SchulGroesse::klein());
    for (const store::Entity* entity : datenmodell().concreteEntities())
        EXPECT_FALSE(context.all(*entity).empty()) << entity->name();
}

} // namespace
