// Placement rules on the large school: each case beside a baseline from the same run that only
// reads grids, so that the figures say what the rules cost over the reads they cannot avoid.
//   Konflikt/EinZug        the conflicts of moving one lesson of a coupled course to one cell
//   Konflikt/Karte         the conflict map of that course: placing it, with its coupling, at all 112 cells
//   Bewertung/AlleKurse    the automatic-placement rating of every course
// The argument is the preference "aktionenGleichzeitig": 0 the version being edited, 1 every version.

#include "GrosseSchule.h"
#include "Versionsschalter.h"

#include "Context.h"
#include "NachNr.h"
#include "Planstand.h"
#include "Records.h"

#include <benchmark/benchmark.h>

namespace {

// A lesson of the course with the largest coupling (first by nr): the hardest ordinary move.
Setzung* gekoppelteSetzung()
{
    static Setzung* setzung = [] {
        const Schule* schule = GrosseSchule::instanz().schule();
        Setzung* beste = nullptr;
        std::size_t groesste = 0;
        for (const Kurs* k : nachNr(schule->kurse())) {
            const std::vector<Setzung*> setzungen = k->aktuelleSetzungen();
            if (!setzungen.empty() && k->gekoppelteKurse().size() > groesste) {
                groesste = k->gekoppelteKurse().size();
                beste = nachNr(setzungen).front();
            }
        }
        return beste;
    }();
    return setzung;
}

const Sperrung* kursRaster()
{
    return gekoppelteSetzung()->kurs()->aktuelleSperrung();
}

void einZug(benchmark::State& state)
{
    const Planstand stand = modus(state);
    const Setzung* s = gekoppelteSetzung();
    const std::vector<const Planelement*> niemand;
    int zelle = 0;
    for (auto _ : state) {
        zelle = (zelle + 37) % zelle::anzahl;
        const Konfliktmenge menge = s->kurs()->konflikteAnAltemTag(
            s->tag(), s->stunde(), zelle::tag(zelle), zelle::stunde(zelle), false, s->raum(), false, niemand, stand);
        benchmark::DoNotOptimize(menge.size());
    }
}

void einZugRaster(benchmark::State& state)
{
    modus(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(kursRaster()->zellwerte());
}

void konflikteAllerZellen(benchmark::State& state)
{
    const Planstand stand = modus(state);
    const Kurs* kurs = gekoppelteSetzung()->kurs();
    for (auto _ : state) {
        std::size_t konflikte = 0;
        for (int zelle = 0; zelle < zelle::anzahl; ++zelle)
            konflikte += kurs->konflikteAnTag(zelle::tag(zelle), zelle::stunde(zelle), kurs->angezeigterRaum(), true,
                                              false, stand)
                             .size();
        benchmark::DoNotOptimize(konflikte);
    }
}

// What the conflict map reads at the least: the grids of every course of the coupling and of
// their teachers, classes and allowed rooms, all 112 cells each.
void karteRaster(benchmark::State& state)
{
    modus(state);
    const Kurs* kurs = gekoppelteSetzung()->kurs();
    const int woche = kurs->aktuelleWoche();
    std::vector<const Sperrung*> raster;
    for (const Kurs* k : kurs->gekoppelteKurse()) {
        raster.push_back(k->sperrungInWoche(woche));
        for (const Lehrer* l : k->lehrer())
            raster.push_back(l->sperrungInWoche(woche));
        for (const Klasse* c : k->klassen())
            raster.push_back(c->sperrungInWoche(woche));
        for (const Raum* r : k->raeume())
            raster.push_back(r->sperrungInWoche(woche));
    }
    for (auto _ : state)
        for (const Sperrung* g : raster)
            if (g)
                benchmark::DoNotOptimize(g->zellwerte());
}

void bewertung(benchmark::State& state)
{
    modus(state);
    const auto kurse = nachNr(GrosseSchule::instanz().schule()->kurse());
    for (auto _ : state) {
        std::int64_t summe = 0;
        for (const Kurs* k : kurse)
            summe += k->bewertung();
        benchmark::DoNotOptimize(summe);
    }
}

void bewertungRaster(benchmark::State& state)
{
    modus(state);
    const auto kurse = nachNr(GrosseSchule::instanz().schule()->kurse());
    for (auto _ : state)
        for (const Kurs* k : kurse)
            if (const Sperrung* g = k->aktuelleSperrung())
                benchmark::DoNotOptimize(g->zellwerte());
}

} // namespace

BENCHMARK(einZug)->Name("Konflikt/EinZug")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(einZugRaster)->Name("Konflikt/EinZug/Raster")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(konflikteAllerZellen)->Name("Konflikt/Karte")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(karteRaster)->Name("Konflikt/Karte/Raster")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(bewertung)->Name("Bewertung/AlleKurse")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(bewertungRaster)->Name("Bewertung/AlleKurse/Raster")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
