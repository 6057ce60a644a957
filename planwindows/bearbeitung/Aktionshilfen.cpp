#include "Aktionshilfen.h"

#include "Records.h"

namespace aktionshilfen {

std::vector<Setzung*> mitKopien(Setzung* setzung, bool gleichzeitig)
{
    if (!setzung)
        return {};
    return gleichzeitig ? setzung->paralleleSetzungen() : std::vector<Setzung*>{setzung};
}

Setzung* neueSetzung(Kurs& kurs, int woche, int tag, int stunde, Raum* raum)
{
    auto* s = kurs.context()->insert<Setzung>();
    s->setKurs(&kurs);
    s->setSchule(kurs.schule());
    s->setWoche(woche);
    s->setTag(tag);
    s->setStunde(stunde);
    s->setRaum(raum);
    s->bereinigeVertretunsplan();
    return s;
}

void bewege(Setzung& setzung, int tag, int stunde)
{
    setzung.setTag(tag);
    setzung.setStunde(stunde);
    setzung.bereinigeVertretunsplan();
}

std::vector<Setzung*> gekoppelte(const Setzung& setzung, int tag, int stunde, bool gleichzeitig)
{
    std::vector<Setzung*> result;
    if (!setzung.kurs())
        return result;
    for (const Kurs* k : setzung.kurs()->gekoppelteKurse()) {
        if (gleichzeitig) {
            const auto dort = k->alleSetzungenAnTag(tag, stunde);
            result.insert(result.end(), dort.begin(), dort.end());
        } else if (Setzung* s = k->setzungInWoche(setzung.woche(), tag, stunde)) {
            result.push_back(s);
        }
    }
    return result;
}

} // namespace aktionshilfen
