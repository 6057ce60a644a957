// The course lists and distribution tables on the large school, each beside a baseline from the
// same run:
//   Kursliste/Sortieren/<Spalte>   a header click in the list of all courses: sort by the column,
//                                  renumber the courses (one action), refresh the list from the
//                                  announcement and read the rows a window shows; column 15 is
//                                  the lessons taught over a school year
//   Kursliste/Sortieren/Basis      the same courses sorted by their number alone
//   Statistik/Tabelle             the taught lessons of every course over a school year, from the
//                                  table of weeks built once for the period
//   Statistik/ProKurs              the same from each course's own walk over the calendar
//   Tabelle/EinKurs                one course's weekly lessons changed and the table brought up
//                                  to date: only that course's cells are rewritten
//   Tabelle/EinKurs/Basis          the same table laid out and filled whole

#include "Deputatsspalte.h"
#include "GrosseSchule.h"

#include "Context.h"
#include "Deputatsmodell.h"
#include "Einstellungen.h"
#include "Kursbearbeitung.h"
#include "NachNr.h"
#include "Records.h"
#include "Statistikzeitraum.h"
#include "Tabellenmasse.h"
#include "Verteilungstabelle.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// The statistics count the lessons of the school year 2023/24; the preferences stay in memory.
void statistikImSchuljahr()
{
    Einstellungen::verwendeDatei(QString());
    Einstellungen::instanz().setze(praef::depStatistikVon, QDate(2023, 8, 1));
    Einstellungen::instanz().setze(praef::depStatistikBis, QDate(2024, 7, 31));
    GrosseSchule::instanz().regelnAusEinstellungen();
}

void sortieren(benchmark::State& state)
{
    statistikImSchuljahr();
    store::Context& ctx = GrosseSchule::instanz().context();
    Schule* schule = GrosseSchule::instanz().schule();
    Deputatsmodell modell(*schule, listenlayout::spalten(4), [schule] { return nachNr(schule->kurse()); });
    store::ChangeSet gehoert;
    const auto abo = ctx.subscribe([&gehoert](const store::ChangeSet& c) { gehoert = c; });
    const int c = spalteMitKennung(modell, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        modell.klick(c);
        modell.aktualisiere(gehoert);
        // What one screenful of rows reads.
        for (int z = 0; z < 40; ++z)
            for (int s = 0; s < modell.columnCount(); ++s)
                benchmark::DoNotOptimize(modell.data(modell.index(z, s), Qt::DisplayRole));
    }
    state.counters["Kurse"] = modell.rowCount();
}

void statistikTabelle(benchmark::State& state)
{
    statistikImSchuljahr();
    const Schule& schule = *GrosseSchule::instanz().schule();
    for (auto _ : state) {
        const Statistikzeitraum zeitraum(schule);
        double summe = 0;
        for (const Kurs* k : schule.kurse())
            summe += zeitraum.unterrichteteStunden(*k);
        benchmark::DoNotOptimize(summe);
    }
}

void statistikProKurs(benchmark::State& state)
{
    statistikImSchuljahr();
    const Schule& schule = *GrosseSchule::instanz().schule();
    for (auto _ : state) {
        double summe = 0;
        for (const Kurs* k : schule.kurse())
            summe += k->unterrichteteStunden();
        benchmark::DoNotOptimize(summe);
    }
}

void sortierenBasis(benchmark::State& state)
{
    const std::vector<Kurs*> kurse = GrosseSchule::instanz().schule()->kurse().toVector();
    for (auto _ : state) {
        std::vector<Kurs*> v = kurse;
        std::stable_sort(v.begin(), v.end(), [](const Kurs* a, const Kurs* b) { return a->nr() < b->nr(); });
        benchmark::DoNotOptimize(v.data());
    }
}

UV& groessteTabelle()
{
    UV* beste = nullptr;
    for (UV* u : nachNr(GrosseSchule::instanz().schule()->uvs()))
        if (u->fachorientiert() && (!beste || u->klassen().size() * u->faecher().size()
                                                  > beste->klassen().size() * beste->faecher().size()))
            beste = u;
    return *beste;
}

void tabelleEinKurs(benchmark::State& state)
{
    store::Context& ctx = GrosseSchule::instanz().context();
    Verteilungstabelle tabelle(groessteTabelle());
    Kurs* kurs = tabelle.kurse().front();
    store::ChangeSet gehoert;
    const auto abo = ctx.subscribe([&gehoert](const store::ChangeSet& c) { gehoert = c; });
    std::size_t zellen = 0;
    int n = 0;
    for (auto _ : state) {
        kursbearbeitung::setzeStundenzahl(*kurs, 1 + (++n % 5), false);
        const Verteilungstabelle::Aenderung a = tabelle.aktualisiere(gehoert);
        zellen = a.zellen.size();
        benchmark::DoNotOptimize(a.neuerAufbau);
    }
    state.counters["Zellen"] = static_cast<double>(zellen);
    state.counters["ZellenDesKurses"] = static_cast<double>(tabelle.zellenVon(kurs).size());
    state.counters["ZellenDerTabelle"] = static_cast<double>(tabelle.zeilenSumme() * tabelle.spalten());
}

void tabelleGanz(benchmark::State& state)
{
    Verteilungstabelle tabelle(groessteTabelle());
    for (auto _ : state) {
        tabelle.baueAuf();
        benchmark::DoNotOptimize(tabelle.zeilenSumme());
    }
}

} // namespace

// One name per column, so that the report can hold each to the frame time.
const bool spalten = [] {
    for (const int s : {0, 3, 4, 5, 6, 7, 8, 9, 15})
        benchmark::RegisterBenchmark(("Kursliste/Sortieren/Spalte" + std::to_string(s)).c_str(), sortieren)
            ->Arg(s)
            ->Unit(benchmark::kMillisecond);
    return true;
}();
BENCHMARK(statistikTabelle)->Name("Statistik/Tabelle")->Unit(benchmark::kMillisecond);
BENCHMARK(statistikProKurs)->Name("Statistik/ProKurs")->Unit(benchmark::kMillisecond);
BENCHMARK(sortierenBasis)->Name("Kursliste/Sortieren/Basis")->Unit(benchmark::kMillisecond);
BENCHMARK(tabelleEinKurs)->Name("Tabelle/EinKurs")->Unit(benchmark::kMicrosecond);
BENCHMARK(tabelleGanz)->Name("Tabelle/EinKurs/Basis")->Unit(benchmark::kMicrosecond);
