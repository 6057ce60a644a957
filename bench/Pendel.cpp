/*
 * Finds a lesson that can go to two conflict-free cells and moves it between them, one move per
 * call of ziehe. erstesIn must have found a lesson first, as ziehe uses setzung without testing
 * it.
 */
#include "Pendel.h"

#include "Blatt.h"
#include "NachNr.h"
#include "Planaktionen.h"
#include "Records.h"

namespace {

struct OhneFrage : Rueckfrage {
    int frage(const Blatt&) override { return antwort::abbrechen; }
};

Pendel pendelFuer(Setzung* setzung, const Schule* schule)
{
    Pendel p{setzung, {}};
    std::size_t gefunden = 0;
    for (int zelle = 0; zelle < 50 && gefunden < 2; ++zelle) {
        // Counts through the ten periods day by day: zelle 13 gives tag 2, stunde 4.
        const int tag = zelle / 10 + 1, stunde = zelle % 10 + 1;
        if ((tag != setzung->tag() || stunde != setzung->stunde()) &&
            !planaktion::konfliktfreieQuellen({setzung}, nullptr, tag, stunde, false, Planstand::von(schule, false)).empty())
            p.zellen[gefunden++] = {tag, stunde};
    }
    return gefunden == 2 ? p : Pendel{};
}

} // namespace

Pendel Pendel::erstesIn(const std::vector<Kurs*>& kurse, const Schule* schule)
{
    for (Kurs* k : nachNr(kurse))
        for (Setzung* s : nachNr(k->aktuelleSetzungen()))
            if (const Pendel p = pendelFuer(s, schule); p.setzung)
                return p;
    return {};
}

bool Pendel::ziehe(const Planstand& stand) const
{
    // From anywhere but the first cell the lesson goes to zellen[0], so the first call needs no
    // set starting place.
    const std::size_t ziel = std::make_pair(setzung->tag(), setzung->stunde()) == zellen[0] ? 1 : 0;
    const auto [tag, stunde] = zellen[ziel];
    OhneFrage frage;
    return planaktion::verschieben({setzung, tag, stunde, false}, frage, stand) == planaktion::Ausgang::ausgefuehrt;
}
