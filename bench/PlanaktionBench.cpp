// One move of the plan windows on the large school, as a drag ends: the conflict query, the change
// in its own action with the occupancy index following, and the announcement. Beside it the
// conflict query of the same move alone, which every move pays before it changes anything.
//   Planaktion/Verschieben          the lesson moves to a free cell and back, one move per iteration
//   Planaktion/Verschieben/Abfrage  the conflict query of that move

#include "GrosseSchule.h"

#include "Blatt.h"
#include "Context.h"
#include "Einstellungen.h"
#include "NachNr.h"
#include "Planaktionen.h"
#include "Records.h"

#include <benchmark/benchmark.h>

namespace {

// No question is expected: the chosen move is free of conflicts both ways.
class KeineFrage : public Rueckfrage {
public:
    int frage(const Blatt&) override { return antwort::abbrechen; }
};

// Between two free cells other than the lesson's own: its own cell may clash already (the
// generated school is not free of clashes), which would turn the way back into a displacement.
struct Zug {
    Setzung* setzung = nullptr;
    int tag[2] = {1, 1};
    int stunde[2] = {1, 1};
    bool mitKopplung = false;
};

bool frei(const Setzung* s, int tag, int stunde, bool mitKopplung)
{
    const Planstand stand = Planstand::von(s->schule(), false);
    return s->kurs()->konflikteAnAltemTag(s->tag(), s->stunde(), tag, stunde, false, s->raum(), mitKopplung, {}, stand)
        .empty();
}

// The first lesson (courses by nr) of a coupled course that can move with its coupling to two
// other cells of the first five days and ten periods, else of any course.
Zug waehleZug()
{
    Einstellungen::verwendeDatei(QString());
    const Schule* schule = GrosseSchule::instanz().schule();
    for (const bool gekoppelt : {true, false})
        for (const Kurs* k : nachNr(schule->kurse())) {
            if (gekoppelt != (k->gekoppelteKurse().size() > 1))
                continue;
            for (Setzung* s : nachNr(k->aktuelleSetzungen())) {
                Zug z{s, {}, {}, gekoppelt};
                int gefunden = 0;
                for (int tag = 1; tag <= 5 && gefunden < 2; ++tag)
                    for (int stunde = 1; stunde <= 10 && gefunden < 2; ++stunde)
                        if ((tag != s->tag() || stunde != s->stunde()) && frei(s, tag, stunde, gekoppelt)) {
                            z.tag[gefunden] = tag;
                            z.stunde[gefunden] = stunde;
                            ++gefunden;
                        }
                if (gefunden == 2)
                    return z;
            }
        }
    return {};
}

const Zug& gewaehlterZug()
{
    static const Zug z = waehleZug();
    return z;
}

void verschieben(benchmark::State& state)
{
    const Zug& z = gewaehlterZug();
    if (!z.setzung) {
        state.SkipWithError("no free move in the school");
        return;
    }
    KeineFrage frage;
    const Planstand stand = Planstand::von(GrosseSchule::instanz().schule(), false);
    const auto zuZelle = [&](int i) {
        return planaktion::verschieben({z.setzung, z.tag[i], z.stunde[i], z.mitKopplung}, frage, stand);
    };
    // The first run starts from the lesson's own cell, later ones from where the last one ended.
    int ziel = z.setzung->tag() == z.tag[1] && z.setzung->stunde() == z.stunde[1] ? 0 : 1;
    if (ziel == 1 && (z.setzung->tag() != z.tag[0] || z.setzung->stunde() != z.stunde[0]))
        zuZelle(0);
    for (auto _ : state) {
        if (zuZelle(ziel) != planaktion::Ausgang::ausgefuehrt) {
            state.SkipWithError("the move did not happen");
            break;
        }
        ziel = 1 - ziel;
    }
    state.SetLabel(z.mitKopplung ? "with its coupling" : "alone");
}

void abfrage(benchmark::State& state)
{
    const Zug& z = gewaehlterZug();
    if (!z.setzung) {
        state.SkipWithError("no free move in the school");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(frei(z.setzung, z.tag[0], z.stunde[0], z.mitKopplung));
}

} // namespace

BENCHMARK(verschieben)->Name("Planaktion/Verschieben")->Unit(benchmark::kMicrosecond);
BENCHMARK(abfrage)->Name("Planaktion/Verschieben/Abfrage")->Unit(benchmark::kMicrosecond);
