// The conflict map of the manual window on the large school, as it is built once per user action:
// one query per slot of a pane, 7 days by 16 periods, for a course that still misses lessons,
// with its coupling and its displayed room (the course with the largest coupling, one lesson
// taken away for the run). Beside it the same queries asked of the course
// directly, without keeping their answers, so that the figure says what the map adds.
//   Manuell/Konfliktkarte          the map of that course
//   Manuell/Konfliktkarte/Abfragen the 112 queries alone
// The argument is the preference "aktionenGleichzeitig": 0 the version being edited, 1 every version.

#include "GrosseSchule.h"
#include "Versionsschalter.h"

#include "Context.h"
#include "Konfliktkarte.h"
#include "NachNr.h"
#include "Planstand.h"
#include "Records.h"

#include <benchmark/benchmark.h>

namespace {

// The course with the largest coupling (first by nr), one of its lessons taken away for the
// case's run, so that it has a lesson to place; the undo at the end of the run restores it.
class OffenerKurs {
public:
    OffenerKurs()
    {
        store::Context& ctx = GrosseSchule::instanz().context();
        for (Kurs* k : nachNr(GrosseSchule::instanz().schule()->kurse()))
            if (!k->aktuelleSetzungen().empty() &&
                (!kurs_ || k->gekoppelteKurse().size() > kurs_->gekoppelteKurse().size()))
                kurs_ = k;
        if (!kurs_)
            return;
        store::Context::Action action(ctx, QStringLiteral("Benchmark"));
        kurs_->loescheSetzung(nachNr(kurs_->aktuelleSetzungen()).front());
    }
    ~OffenerKurs()
    {
        if (kurs_)
            GrosseSchule::instanz().context().undo();
    }
    OffenerKurs(const OffenerKurs&) = delete;
    OffenerKurs& operator=(const OffenerKurs&) = delete;
    const Kurs* kurs() const { return kurs_; }

private:
    Kurs* kurs_ = nullptr;
};

void konfliktkarte(benchmark::State& state)
{
    const Planstand stand = modus(state);
    const OffenerKurs offen;
    const Kurs* kurs = offen.kurs();
    if (!kurs || !kurs->nichtGanzGesetzt()) {
        state.SkipWithError("no course with lessons to take away");
        return;
    }
    for (auto _ : state) {
        const Konfliktkarte k(*kurs, kurs->angezeigterRaum(), true, 7, 16, stand);
        benchmark::DoNotOptimize(k.slot(0).size());
    }
    state.SetLabel(QStringLiteral("%1 coupled courses").arg(kurs->gekoppelteKurse().size()).toStdString());
}

void abfragen(benchmark::State& state)
{
    const Planstand stand = modus(state);
    const OffenerKurs offen;
    const Kurs* kurs = offen.kurs();
    if (!kurs || !kurs->nichtGanzGesetzt()) {
        state.SkipWithError("no course with lessons to take away");
        return;
    }
    for (auto _ : state)
        for (int stunde = 1; stunde <= 16; ++stunde)
            for (int tag = 1; tag <= 7; ++tag)
                benchmark::DoNotOptimize(kurs->konflikteAnTag(tag, stunde, kurs->angezeigterRaum(), true, true, stand).size());
}

} // namespace

BENCHMARK(konfliktkarte)->Name("Manuell/Konfliktkarte")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(abfragen)->Name("Manuell/Konfliktkarte/Abfragen")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
