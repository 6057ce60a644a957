#include "Records.h"

#include "Context.h"
#include "NachNr.h"

#include <algorithm>
#include <map>
#include <utility>

// The lesson marks of every grid come from the occupancy index, so placing and deleting lessons
// leaves nothing to rebuild here.

void Kurs::sperrungEntfernenAnTag(int tag, int stunde)
{
    const int index = zelle::index(tag, stunde);
    if (index < 0)
        return;
    // A block hidden under a lesson goes too, so that it does not come back when the lesson leaves.
    for (Sperrung* g : sperrung()) {
        const QByteArray zellen = g->wert();
        if (index < zellen.size() && zellen.at(index) == 1)
            g->setzeWert(0, tag, stunde);
    }
}

std::array<bool, 112> Kurs::besetzung() const
{
    std::array<bool, 112> result{};
    if (const Wochenbelegung* w = belegung().woche(aktuelleWoche()))
        for (int i = 0; i < zelle::anzahl; ++i)
            result[static_cast<std::size_t>(i)] = w->erste[static_cast<std::size_t>(i)] != nullptr;
    return result;
}

std::vector<Raum*> Kurs::gesetzteRaeume() const
{
    std::map<const Raum*, int> anzahl;
    for (const Setzung* s : aktuelleSetzungen())
        if (s->raum() && raeume().contains(s->raum()))
            ++anzahl[s->raum()];
    std::vector<Raum*> result;
    for (Raum* r : nachNr(raeume()))
        if (anzahl.count(r))
            result.push_back(r);
    std::stable_sort(result.begin(), result.end(), [&](const Raum* a, const Raum* b) { return anzahl[a] > anzahl[b]; });
    return result;
}

Raum* Kurs::freierRaumAnTag(int tag, int stunde) const
{
    for (Raum* r : gesetzteRaeume())
        if (r->freiAnTag(tag, stunde))
            return r;
    for (Raum* r : nachNr(raeume()))
        if (r->freiAnTag(tag, stunde))
            return r;
    return nullptr;
}

void Kurs::neueSetzungAnTag(int tag, int stunde, bool mitKopplung)
{
    if (mitKopplung && kopplung()) {
        for (Kurs* k : gekoppelteKurse())
            k->neueSetzungAnTag(tag, stunde, false);
        return;
    }
    if (restStunden() <= 0 || nichtVerplanen() || !zelle::gueltig(tag, stunde) || !schule())
        return;
    Raum* raum = freierRaumAnTag(tag, stunde);
    auto* s = context()->insert<Setzung>();
    s->setKurs(this);
    s->setSchule(schule());
    s->setRaum(raum);
    s->setStunde(stunde);
    s->setTag(tag);
    s->setWoche(aktuelleWoche());
    s->setFixiert(false);
    s->bereinigeVertretunsplan();
}

// The store deletes a lesson's substitutions with it, without touching any counter.
void Kurs::loescheSetzung(Setzung* setzung)
{
    if (setzung && setzung->kurs() == this)
        context()->remove(setzung);
}

void Kurs::loescheAlleSetzungen()
{
    for (Setzung* s : setzungen().toVector())
        context()->remove(s);
}

void Kurs::loescheAktuelleSetzungen()
{
    const int woche = aktuelleWoche();
    for (Setzung* s : setzungen().toVector())
        if (s->woche() == woche)
            context()->remove(s);
}

// Of lessons that clash in one cell, the one with the lowest nr, so that the answer does not
// depend on the order in which they were placed or loaded.
Setzung* Kurs::setzungInWoche(int woche, int tag, int stunde) const
{
    const int index = zelle::index(tag, stunde);
    const Wochenbelegung* w = index < 0 ? nullptr : belegung().woche(woche);
    Setzung* result = nullptr;
    if (w)
        w->fuerJedeAn(index, [&](Setzung* s) {
            if (!result || std::make_pair(s->nr(), s->id()) < std::make_pair(result->nr(), result->id()))
                result = s;
        });
    return result;
}

std::vector<Setzung*> Kurs::alleSetzungenAnTag(int tag, int stunde) const
{
    std::vector<Setzung*> result;
    const int index = zelle::index(tag, stunde);
    if (index < 0)
        return result;
    for (int woche = 1; woche <= belegung().wochenAnzahl(); ++woche)
        belegung().woche(woche)->fuerJedeAn(index, [&](Setzung* s) { result.push_back(s); });
    return result;
}

Setzung* Kurs::aktuelleSetzungAnTag(int tag, int stunde) const
{
    return setzungInWoche(aktuelleWoche(), tag, stunde);
}

Raum* Kurs::aktuellerRaumAnTag(int tag, int stunde) const
{
    const Setzung* s = aktuelleSetzungAnTag(tag, stunde);
    return s ? s->raum() : nullptr;
}

bool Kurs::hatSetzungOhneRaum() const
{
    const auto alle = setzungen();
    return std::any_of(alle.begin(), alle.end(), [](const Setzung* s) { return !s->raum(); });
}
