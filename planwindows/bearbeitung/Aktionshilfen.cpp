/*
 * Collects, creates, moves and deletes lessons for the edits. None of these functions opens a
 * store action, so the calling edit has to hold one around the changes. Displacing runs in two
 * stages: the questions fill a collection first, and a separate call deletes what it holds, so a
 * cancelled question leaves the plan as it was.
 */
#include "Aktionshilfen.h"

#include "Konfliktblaetter.h"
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
    // Has to follow the setters, because the cleanup works from the course, slot and room the
    // lesson now has.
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
    // A lesson without a course has no coupling to follow, so the list stays empty.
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

void Verdraengte::nimm(Setzung* s)
{
    // The set rejects repeats while the vector keeps the order of first arrival. Null is accepted
    // and ignored, so lookups can be passed in unchecked.
    if (s && gesehen_.insert(s).second)
        reihe_.push_back(s);
}

void Verdraengte::loesche(const std::function<void(Kurs*)>& melde) const
{
    for (Setzung* s : reihe_) {
        // Deletion goes through the course; a lesson that has none is passed over.
        if (!s->kurs())
            continue;
        if (melde)
            melde(s->kurs());
        s->kurs()->loescheSetzung(s);
    }
}

std::optional<Verdraengte> frageVerdraengte(const Konfliktmenge& konflikte, int tag, int stunde, Rueckfrage& frage,
                                            bool gleichzeitig)
{
    Verdraengte verdraengte;
    for (const Konflikt& k : konflikte) {
        // A conflict of the kind keinRaumFrei is treated as naming no lesson, so it displaces
        // nothing.
        Setzung* opfer = k.kArt() == static_cast<std::int64_t>(KonfliktArt::keinRaumFrei) ? nullptr : k.setzung();
        if (!opfer || !opfer->kurs())
            continue;
        verdraengte.nimm(opfer);
        // The list of coupled courses can include the course itself, so fewer than two entries
        // means there is no partner to ask about.
        if (opfer->kurs()->gekoppelteKurse().size() < 2)
            continue;
        const int antwort = frage.frage(konfliktblaetter::kopplung(*opfer, tag, stunde, gleichzeitig));
        if (antwort == antwort::kopplung) {
            for (const Kurs* c : opfer->kurs()->gekoppelteKurse())
                verdraengte.nimm(c->setzungInWoche(opfer->woche(), tag, stunde));
        } else if (antwort != antwort::kurs) {
            // Drops the lessons collected so far, including those from questions already answered;
            // none has been deleted yet.
            return std::nullopt;
        }
    }
    return verdraengte;
}

} // namespace aktionshilfen
