#include "Planaktionen.h"

#include "Aktionshilfen.h"
#include "Records.h"
#include "Zelle.h"

namespace {

// The coupled courses other than `kurs` that still miss lessons in the version get one there,
// each in the room its new lesson finds best.
void setzePartner(Kurs& kurs, int woche, int tag, int stunde, bool aktuell)
{
    for (Kurs* c : kurs.gekoppelteKurse()) {
        if (c == &kurs)
            continue;
        const bool fehlt = aktuell ? c->nichtGanzGesetzt() : c->nichtGanzGesetztInWoche(woche);
        if (!fehlt)
            continue;
        Setzung* s = aktionshilfen::neueSetzung(*c, woche, tag, stunde, nullptr);
        if (Raum* r = s->besterRaum()) {
            s->setRaum(r);
            s->bereinigeVertretunsplanNurRaum();
        }
    }
}

} // namespace

namespace planaktion {

Ausgang kursSetzen(const Setzauftrag& auftrag, const Planstand& stand)
{
    Kurs* kurs = auftrag.kurs;
    if (!kurs || !kurs->schule() || !zelle::gueltig(auftrag.tag, auftrag.stunde))
        return Ausgang::nichts;
    store::Context::Action action(*kurs->context(), name::kursSetzen);
    const bool mitPartnern = auftrag.mitKopplung && kurs->gekoppelteKurse().size() >= 2;
    aktionshilfen::neueSetzung(*kurs, stand.woche, auftrag.tag, auftrag.stunde, auftrag.raum);
    if (mitPartnern)
        setzePartner(*kurs, stand.woche, auftrag.tag, auftrag.stunde, true);
    if (!stand.gleichzeitig)
        return Ausgang::ausgefuehrt;
    // The other versions take the lessons without a conflict test, as far as the course misses some.
    for (int w = 1; w <= stand.maximaleWochen; ++w) {
        if (w == stand.woche || !kurs->nichtGanzGesetztInWoche(w))
            continue;
        aktionshilfen::neueSetzung(*kurs, w, auftrag.tag, auftrag.stunde, auftrag.raum);
        if (mitPartnern)
            setzePartner(*kurs, w, auftrag.tag, auftrag.stunde, false);
    }
    return Ausgang::ausgefuehrt;
}

} // namespace planaktion
