// The planning tools on the large school, each beside a baseline from the same run:
//   Automatik/AlleKurse/<e>      automatic placement of every course after the edited plan was
//                                cleared, with the single-lesson days kept (0) or not (1); the share
//                                of the cleared lessons placed again is reported as "Anteil"
//   Automatik/AlleKurse/Direkt   placing the lessons of run 1 straight at the cells it chose
//   Komprimierung/AlleKlassen    compressing every class of the generated plan once; the gaps
//                                removed are reported as "Weniger"
//   Komprimierung/Hohlstunden    counting the gaps of every class once
//   Kombisuche/ErsteLoesung/<r> the solver on r rows by 5 shuffled columns of couplings that have one
//                                conflict-free arrangement: time to the first one found, with the
//                                candidates tried per second as "Knoten/s"
//   Kombisuche/Stopp/<r>         the time from the stop flag to the end of a search running on a thread
//   Pruefung/<n>                 plan check n over the whole school, 4 plan versions
//   Pruefung/Setzungen           reading version, day and period of every lesson once
// The runs are driven step by step, as their windows drive them from the event loop; the longest
// single step, which the window cannot cut short, is reported as "Schritt_ms".

#include "GrosseSchule.h"

#include "Automatiklauf.h"
#include "Context.h"
#include "Einstellungen.h"
#include "Kombisuche.h"
#include "Komprimierung.h"
#include "NachNr.h"
#include "Planloeschung.h"
#include "Planpruefung.h"
#include "Records.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <thread>
#include <tuple>

namespace {

// The preferences stay in memory, so that no case reads or writes the user's own.
Schule* schuleOhneNutzereinstellungen()
{
    Einstellungen::verwendeDatei(QString());
    return GrosseSchule::instanz().schule();
}

// Runs `schritt` until it returns false; the longest step in milliseconds.
template <class Schritt>
double laufeSchrittweise(Schritt schritt)
{
    using Uhr = std::chrono::steady_clock;
    Uhr::duration laengster{};
    for (bool weiter = true; weiter;) {
        const auto anfang = Uhr::now();
        weiter = schritt();
        laengster = std::max(laengster, Uhr::now() - anfang);
    }
    return std::chrono::duration<double, std::milli>(laengster).count();
}

int leereAktuellenPlan(Schule* s)
{
    Planloeschung::Auftrag alles;
    alles.kurse = s->kurse().toVector();
    alles.maske.fill(true);
    alles.mitKopplung = true;
    return Planloeschung::loesche(s, alles);
}

void automatik(benchmark::State& state)
{
    Schule* s = schuleOhneNutzereinstellungen();
    store::Context& ctx = *s->context();
    for (auto _ : state) {
        state.PauseTiming();
        const int geloescht = leereAktuellenPlan(s);
        state.ResumeTiming();
        Automatiklauf::Optionen optionen;
        optionen.einzelUnwichtig = state.range(0) != 0;
        Automatiklauf lauf(s, s->kurse().toVector(), optionen);
        const double schritt = laufeSchrittweise([&] { return lauf.schritt(); });
        state.PauseTiming();
        state.counters["Schritt_ms"] = schritt;
        int gesetzt = 0;
        for (const Kurs* k : s->kurse())
            gesetzt += k->anzahlAktuelleSetzungen();
        state.counters["Anteil"] = geloescht ? double(gesetzt) / geloescht : 0.0;
        ctx.undo();
        ctx.undo();
        state.ResumeTiming();
    }
}

void automatikDirekt(benchmark::State& state)
{
    Schule* s = schuleOhneNutzereinstellungen();
    store::Context& ctx = *s->context();
    leereAktuellenPlan(s);
    std::vector<std::tuple<Kurs*, int, int>> zellen;
    {
        Automatiklauf::Optionen optionen;
        optionen.einzelUnwichtig = true;
        Automatiklauf lauf(s, s->kurse().toVector(), optionen);
        while (lauf.schritt()) {
        }
    }
    for (Kurs* k : s->kurse())
        for (const Setzung* z : k->aktuelleSetzungen())
            zellen.emplace_back(k, z->tag(), z->stunde());
    ctx.undo();
    for (auto _ : state) {
        {
            store::Context::Action action(ctx, QStringLiteral("Direkt"));
            for (const auto& [k, tag, stunde] : zellen)
                k->neueSetzungAnTag(tag, stunde, false);
        }
        state.PauseTiming();
        ctx.undo();
        state.ResumeTiming();
    }
    ctx.undo();
}

int alleHohlstunden(const Schule* s)
{
    int summe = 0;
    for (const Klasse* k : s->klassen())
        if (const Sperrung* g = k->aktuelleSperrung())
            summe += Komprimierung::hohlstunden(g->zellwerte());
    return summe;
}

void komprimierung(benchmark::State& state)
{
    Schule* s = schuleOhneNutzereinstellungen();
    const int vorher = alleHohlstunden(s);
    for (auto _ : state) {
        Komprimierung job(s, nachNr(s->klassen()).front(), {});
        const double schritt = laufeSchrittweise([&] { return job.schritt(); });
        state.PauseTiming();
        state.counters["Schritt_ms"] = schritt;
        state.counters["Weniger"] = vorher - alleHohlstunden(s);
        s->context()->undo();
        state.ResumeTiming();
    }
}

void hohlstunden(benchmark::State& state)
{
    const Schule* s = schuleOhneNutzereinstellungen();
    for (auto _ : state)
        benchmark::DoNotOptimize(alleHohlstunden(s));
}

// A grid that has a solution: in a hidden arrangement each row's couplings have teachers of their
// own, and each coupling shares one teacher with the coupling one row down and one column right.
// Columns 1 to 4 are shuffled, so the search has to find that arrangement again.
Kombisuche::Eingabe kombiRaster(int zeilen)
{
    constexpr int spalten = 5;
    std::mt19937 zufall(7);
    Kombisuche::Eingabe e;
    e.zeilen = zeilen;
    e.spalten = spalten;
    for (int r = 0; r < zeilen; ++r)
        for (int c = 0; c < spalten; ++c) {
            const int nachbar = ((r + 1) % zeilen) * spalten + (c + 1) % spalten;
            e.lehrer.push_back({2 * (r * spalten + c), 2 * (r * spalten + c) + 1, 2 * nachbar});
        }
    e.zellen.assign(static_cast<std::size_t>(zeilen * spalten), 0);
    e.fixiert.assign(e.zellen.size(), false);
    for (int c = 0; c < spalten; ++c) {
        std::vector<int> reihen(static_cast<std::size_t>(zeilen));
        for (int r = 0; r < zeilen; ++r)
            reihen[static_cast<std::size_t>(r)] = r;
        if (c > 0)
            std::shuffle(reihen.begin(), reihen.end(), zufall);
        for (int r = 0; r < zeilen; ++r)
            e.zellen[static_cast<std::size_t>(r * spalten + c)] = reihen[static_cast<std::size_t>(r)] * spalten + c;
    }
    return e;
}

void kombiErste(benchmark::State& state)
{
    std::int64_t knoten = 0;
    for (auto _ : state) {
        Kombisuche suche(kombiRaster(static_cast<int>(state.range(0))));
        std::atomic<bool> stopp{false};
        suche.suche(stopp, [&](std::int64_t) { stopp = true; });
        knoten += suche.knoten();
    }
    state.counters["Knoten/s"] = benchmark::Counter(double(knoten), benchmark::Counter::kIsRate);
}

void kombiStopp(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        Kombisuche::Eingabe e = kombiRaster(static_cast<int>(state.range(0)));
        // No arrangement fits: every row holds teacher 0 twice, so the search runs until stopped.
        for (auto& l : e.lehrer)
            l.push_back(0);
        Kombisuche suche(std::move(e));
        std::atomic<bool> stopp{false};
        std::thread lauf([&] { suche.suche(stopp, {}); });
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        state.ResumeTiming();
        stopp = true;
        lauf.join();
    }
}

void pruefungNachNummer(benchmark::State& state)
{
    Schule* s = schuleOhneNutzereinstellungen();
    for (auto _ : state) {
        Planpruefung p(s, static_cast<int>(state.range(0)));
        QStringList zeilen;
        state.counters["Schritt_ms"] = laufeSchrittweise([&] {
            p.naechster(zeilen);
            return !p.fertig();
        });
        benchmark::DoNotOptimize(zeilen.size());
    }
    // Check 1 adds rooms to courses; the other cases see the school as it was.
    if (s->context()->canUndo() && s->context()->undoName() == QStringLiteral("Räume ergänzen"))
        s->context()->undo();
}

void pruefungSetzungen(benchmark::State& state)
{
    Schule* s = schuleOhneNutzereinstellungen();
    for (auto _ : state) {
        long summe = 0;
        for (const Setzung* z : s->setzungen())
            summe += z->woche() + z->tag() + z->stunde();
        benchmark::DoNotOptimize(summe);
    }
}

} // namespace

BENCHMARK(automatik)->Name("Automatik/AlleKurse")->Arg(0)->Arg(1)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(automatikDirekt)->Name("Automatik/AlleKurse/Direkt")->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(komprimierung)->Name("Komprimierung/AlleKlassen")->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(hohlstunden)->Name("Komprimierung/Hohlstunden")->Unit(benchmark::kMillisecond);
BENCHMARK(kombiErste)->Name("Kombisuche/ErsteLoesung")->Arg(10)->Arg(20)->Arg(40)->Unit(benchmark::kMillisecond);
BENCHMARK(kombiStopp)->Name("Kombisuche/Stopp")->Arg(10)->Arg(20)->Arg(40)->Iterations(20)->Unit(benchmark::kMicrosecond);
BENCHMARK(pruefungNachNummer)->Name("Pruefung")->DenseRange(1, 7)->Unit(benchmark::kMillisecond);
BENCHMARK(pruefungSetzungen)->Name("Pruefung/Setzungen")->Unit(benchmark::kMillisecond);
