#include "GrosseSchule.h"

#include "Context.h"
#include "Einstellungen.h"
#include "Records.h"
#include "Zelle.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace {

std::vector<Planelement*> allePlanelemente()
{
    store::Context& context = GrosseSchule::instanz().context();
    std::vector<Planelement*> alle;
    for (Lehrer* l : context.all<Lehrer>())
        alle.push_back(l);
    for (Klasse* k : context.all<Klasse>())
        alle.push_back(k);
    for (Raum* r : context.all<Raum>())
        alle.push_back(r);
    return alle;
}

// Every cell of every teacher, class and room, as the overviews and the conflict map ask, in the
// version being edited. The preferences stay in memory, so that the user's own do not choose
// every version at once.
void freiImStore(benchmark::State& state)
{
    Einstellungen::verwendeDatei(QString());
    Einstellungen::instanz().setze(praef::aktionenGleichzeitig, false);
    GrosseSchule::instanz().regelnAusEinstellungen();
    const auto alle = allePlanelemente();
    for (auto _ : state) {
        int frei = 0;
        for (const Planelement* p : alle)
            for (int i = 0; i < zelle::anzahl; ++i)
                frei += p->freiAnTag(zelle::tag(i), zelle::stunde(i)) ? 1 : 0;
        benchmark::DoNotOptimize(frei);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(alle.size()) * zelle::anzahl);
}

// The same number of cell values read from one flat array.
void freiImFeld(benchmark::State& state)
{
    const std::size_t anzahl = allePlanelemente().size() * zelle::anzahl;
    std::vector<std::int8_t> feld(anzahl);
    for (std::size_t i = 0; i < anzahl; ++i)
        feld[i] = static_cast<std::int8_t>(i % 3);
    for (auto _ : state) {
        int frei = 0;
        for (std::size_t i = 0; i < anzahl; ++i) {
            benchmark::DoNotOptimize(feld[i]);
            frei += feld[i] == 0 ? 1 : 0;
        }
        benchmark::DoNotOptimize(frei);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(anzahl));
}

BENCHMARK(freiImStore)->Name("AlleZellenFrei/Store")->Unit(benchmark::kMicrosecond);
BENCHMARK(freiImFeld)->Name("AlleZellenFrei/Feld")->Unit(benchmark::kMicrosecond);

} // namespace
