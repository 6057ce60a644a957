#include "Benchmarks.h"

#include "GrosseSchule.h"

#include "Context.h"
#include "Records.h"

#include <benchmark/benchmark.h>

namespace {

// One user action on the large school in memory: a lesson moves to another cell and room. A
// subscriber hears of it as a view would, asking whether lessons changed.
void verlegen(benchmark::State& state, bool rueckgaengigWiederholen)
{
    store::Context& context = GrosseSchule::instanz().context();
    Setzung* setzung = context.all<Setzung>().toVector().front();
    const auto raeume = context.all<Raum>().toVector();
    int gehoert = 0;
    const auto abo = context.subscribe([&gehoert](const store::ChangeSet& changes) {
        gehoert += changes.touches(Setzung::entity()) ? 1 : 0;
    });
    std::size_t zug = 0;
    for (auto _ : state) {
        {
            store::Context::Action action(context, QStringLiteral("Stunde verlegen"));
            setzung->setTag(setzung->tag() % 5 + 1);
            setzung->setStunde(setzung->stunde() % 10 + 1);
            setzung->setRaum(raeume[++zug % raeume.size()]);
        }
        if (rueckgaengigWiederholen) {
            context.undo();
            context.redo();
        }
    }
    benchmark::DoNotOptimize(gehoert);
}

} // namespace

void registriereAktionBenchmarks()
{
    benchmark::RegisterBenchmark("Aktion/Verlegen", verlegen, false)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("Aktion/VerlegenRueckgaengigWiederholen", verlegen, true)
        ->Unit(benchmark::kMicrosecond);
}
