// The planning tools on the large school, each beside a baseline from the same run:
//   Automatik/AlleKurse/<e>      automatic placement of every course after the edited plan was
//                                cleared, with the single-lesson days kept (0) or not (1); the share
//                                of the cleared lessons placed again is reported as "Anteil"
//   Automatik/AlleKurse/Direkt   placing the lessons of run 1 straight at the cells it chose
//   Komprimierung/AlleKlassen    compressing every class of the generated plan once; the gaps
//                                removed are reported as "Weniger"
//   Komprimierung/Hohlstunden    counting the gaps of every class once
//   Pruefung/<n>                 plan check n over the whole school, 4 plan versions
//   Pruefung/Setzungen           reading version, day and period of every lesson once

#include "GrosseSchule.h"

#include "Automatiklauf.h"
#include "Context.h"
#include "Einstellungen.h"
#include "Komprimierung.h"
#include "NachNr.h"
#include "Planloeschung.h"
#include "Planpruefung.h"
#include "Records.h"

#include <benchmark/benchmark.h>

#include <tuple>

namespace {

Schule* schule()
{
    Einstellungen::verwendeDatei(QString());
    return GrosseSchule::instanz().schule();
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
    Schule* s = schule();
    store::Context& ctx = *s->context();
    for (auto _ : state) {
        state.PauseTiming();
        const int geloescht = leereAktuellenPlan(s);
        state.ResumeTiming();
        Automatiklauf::Optionen optionen;
        optionen.einzelUnwichtig = state.range(0) != 0;
        Automatiklauf lauf(s, s->kurse().toVector(), optionen);
        while (lauf.schritt()) {
        }
        state.PauseTiming();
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
    Schule* s = schule();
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
    Schule* s = schule();
    const int vorher = alleHohlstunden(s);
    for (auto _ : state) {
        Komprimierung job(s, nachNr(s->klassen()).front(), {});
        while (job.schritt()) {
        }
        state.PauseTiming();
        state.counters["Weniger"] = vorher - alleHohlstunden(s);
        s->context()->undo();
        state.ResumeTiming();
    }
}

void hohlstunden(benchmark::State& state)
{
    const Schule* s = schule();
    for (auto _ : state)
        benchmark::DoNotOptimize(alleHohlstunden(s));
}

void pruefung(benchmark::State& state)
{
    Schule* s = schule();
    for (auto _ : state) {
        Planpruefung p(s, static_cast<int>(state.range(0)));
        QStringList zeilen;
        while (!p.fertig())
            p.naechster(zeilen);
        benchmark::DoNotOptimize(zeilen.size());
    }
    // Check 1 adds rooms to courses; the other cases see the school as it was.
    if (s->context()->canUndo() && s->context()->undoName() == QStringLiteral("Räume ergänzen"))
        s->context()->undo();
}

void pruefungSetzungen(benchmark::State& state)
{
    Schule* s = schule();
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
BENCHMARK(pruefung)->Name("Pruefung")->DenseRange(1, 7)->Unit(benchmark::kMillisecond);
BENCHMARK(pruefungSetzungen)->Name("Pruefung/Setzungen")->Unit(benchmark::kMillisecond);
