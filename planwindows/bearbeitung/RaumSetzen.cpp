/*
 * Gives lessons a room inside one store action and offers a swap where another lesson already
 * holds it. For each selected lesson, and for its copies when the edit acts on every version,
 * raumSetzen() either allows the room and assigns it, asks and swaps, or just assigns it. A
 * refused swap leaves both lessons as they were, and the result is `nichts` when no lesson
 * changed.
 */
#include "Planaktionen.h"

#include "Aktionshilfen.h"
#include "Konfliktblaetter.h"
#include "Records.h"

namespace {

void erlaube(Kurs* kurs, Raum* raum)
{
    if (kurs && raum && !kurs->raeume().contains(raum))
        kurs->link(Kurs::Key::raeume, raum);
}

void gibRaum(Setzung& setzung, Raum* raum)
{
    setzung.setRaum(raum);
    setzung.bereinigeVertretunsplanNurRaum();
}

// Another lesson held in the room at the lesson's version, day and period.
Setzung* inhaberDesRaums(const Setzung& setzung, const Raum& raum)
{
    for (Setzung* s : raum.setzungenInWoche(setzung.woche(), setzung.tag(), setzung.stunde()))
        if (s != &setzung)
            return s;
    return nullptr;
}

// Both lessons clear the rooms they now hold from the substitutions at their slot, like every
// other change of a room does.
bool tauscheRaeume(Setzung& setzung, Setzung& inhaber, Raum* raum, Rueckfrage& frage)
{
    if (frage.frage(konfliktblaetter::raumtausch(setzung, inhaber)) != antwort::ok)
        return false;
    // Read before it is overwritten: a lesson in R1 and a holder in R2 end in R2 and R1. If the
    // lesson had no room, the holder ends without one.
    Raum* frueher = setzung.raum();
    gibRaum(inhaber, frueher);
    gibRaum(setzung, raum);
    erlaube(inhaber.kurs(), frueher);
    erlaube(setzung.kurs(), raum);
    return true;
}

} // namespace

namespace planaktion {

Ausgang raumSetzen(const std::vector<Setzung*>& setzungen, Raum* raum, Rueckfrage& frage, const Planstand& stand)
{
    if (!raum || setzungen.empty())
        return Ausgang::nichts;
    store::Context::Action action(*raum->context(), name::raumSetzen);
    bool geaendert = false;
    for (Setzung* gewaehlt : setzungen)
        for (Setzung* h : aktionshilfen::mitKopien(gewaehlt, stand.gleichzeitig)) {
            if (h->raum() == raum || !h->kurs())
                continue;
            // Once linked, the room counts as allowed for later lessons of the same course, which
            // then take the branches below.
            if (!h->kurs()->raeume().contains(raum)) {
                erlaube(h->kurs(), raum);
                gibRaum(*h, raum);
                geaendert = true;
            } else if (Setzung* inhaber = inhaberDesRaums(*h, *raum)) {
                // The call stands left of || so that the question is still asked after an earlier
                // lesson has changed.
                geaendert = tauscheRaeume(*h, *inhaber, raum, frage) || geaendert;
            } else {
                gibRaum(*h, raum);
                geaendert = true;
            }
        }
    return geaendert ? Ausgang::ausgefuehrt : Ausgang::nichts;
}

} // namespace planaktion
