/*
 * Deletes a lesson, its copies or its coupling, or just takes away their rooms. Each path gathers
 * its full list of lessons before the first deletion. Every action opens after the question has
 * been answered, so cancelling opens none.
 */
#include "Planaktionen.h"

#include "Aktionshilfen.h"
#include "Konfliktblaetter.h"
#include "Records.h"

namespace {

void loescheAlle(const std::vector<Setzung*>& setzungen)
{
    for (Setzung* s : setzungen)
        if (s->kurs())
            s->kurs()->loescheSetzung(s);
}

} // namespace

namespace planaktion {

Ausgang loeschen(Setzung& setzung, bool nurRaum, Rueckfrage& frage, const Planstand& stand)
{
    if (!setzung.kurs())
        return Ausgang::nichts;
    store::Context& context = *setzung.context();
    const std::vector<Setzung*> ziel = aktionshilfen::mitKopien(&setzung, stand.gleichzeitig);
    // Handled before the coupling is looked at, so partners keep their rooms.
    if (nurRaum) {
        store::Context::Action action(context, name::raumLoeschen);
        for (Setzung* s : ziel)
            s->setRaum(nullptr);
        return Ausgang::ausgefuehrt;
    }
    // Fewer than two coupled courses means no partner, hence no question.
    if (setzung.kurs()->gekoppelteKurse().size() < 2) {
        store::Context::Action action(context, name::kursLoeschen);
        loescheAlle(ziel);
        return Ausgang::ausgefuehrt;
    }
    const int antwort =
        frage.frage(konfliktblaetter::kopplung(setzung, setzung.tag(), setzung.stunde(), stand.gleichzeitig));
    if (antwort == antwort::kurs) {
        store::Context::Action action(context, name::kursLoeschen);
        loescheAlle(ziel);
        return Ausgang::ausgefuehrt;
    }
    if (antwort == antwort::kopplung) {
        store::Context::Action action(context, name::gekoppelteKurseLoeschen);
        // Built from the same arguments as the sheet, so the lessons listed there are the ones
        // that go.
        loescheAlle(aktionshilfen::gekoppelte(setzung, setzung.tag(), setzung.stunde(), stand.gleichzeitig));
        return Ausgang::ausgefuehrt;
    }
    return Ausgang::abgebrochen;
}

} // namespace planaktion
