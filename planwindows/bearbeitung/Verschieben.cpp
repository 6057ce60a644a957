#include "Planaktionen.h"

#include "Aktionshilfen.h"
#include "Konfliktblaetter.h"
#include "Records.h"
#include "Zelle.h"

#include <algorithm>
#include <optional>
#include <unordered_set>

namespace {

using planaktion::Ausgang;

// The lessons to delete before a move, each once, whatever version it stands in and however
// many conflicts name it.
class Verdraengte {
public:
    void nimm(Setzung* s)
    {
        if (s && gesehen_.insert(s).second)
            reihe_.push_back(s);
    }
    void loesche() const
    {
        for (Setzung* s : reihe_)
            if (s->kurs())
                s->kurs()->loescheSetzung(s);
    }

private:
    std::unordered_set<const Setzung*> gesehen_;
    std::vector<Setzung*> reihe_;
};

// Asks, for every coupled lesson in the way, whether its coupling goes with it. Nothing when the
// planner cancels one of these questions.
std::optional<Verdraengte> frageVerdraengte(const Konfliktmenge& konflikte, int tag, int stunde, Rueckfrage& frage,
                                            bool gleichzeitig)
{
    Verdraengte verdraengte;
    for (const Konflikt& k : konflikte) {
        Setzung* opfer = k.kArt() == static_cast<std::int64_t>(KonfliktArt::keinRaumFrei) ? nullptr : k.setzung();
        if (!opfer || !opfer->kurs())
            continue;
        verdraengte.nimm(opfer);
        if (opfer->kurs()->gekoppelteKurse().size() < 2)
            continue;
        const int antwort = frage.frage(konfliktblaetter::kopplung(*opfer, tag, stunde, gleichzeitig));
        if (antwort == antwort::kopplung) {
            for (const Kurs* c : opfer->kurs()->gekoppelteKurse())
                verdraengte.nimm(c->setzungInWoche(opfer->woche(), tag, stunde));
        } else if (antwort != antwort::kurs) {
            return std::nullopt;
        }
    }
    return verdraengte;
}

// The lesson alone, with its copies in every version when asked.
void schiebeEinzeln(Setzung& setzung, int tag, int stunde, bool gleichzeitig)
{
    for (Setzung* s : aktionshilfen::mitKopien(&setzung, gleichzeitig))
        aktionshilfen::bewege(*s, tag, stunde);
}

// Every course of the coupling moves its lesson at the start slot of the given version; each
// keeps its room.
void schiebeKopplung(const Setzung& gezogen, int woche, int alterTag, int alteStunde, int tag, int stunde,
                     bool gleichzeitig)
{
    for (const Kurs* k : gezogen.kurs()->gekoppelteKurse())
        for (Setzung* s : aktionshilfen::mitKopien(k->setzungInWoche(woche, alterTag, alteStunde), gleichzeitig))
            aktionshilfen::bewege(*s, tag, stunde);
}

// After displacing: the dragged lesson keeps its room; any other keeps its room where it is free
// at the target, else takes the best room its partner lesson finds there (possibly none). Whether
// the room is free is asked before the lesson itself takes it.
void schiebeKopplungNachVerdraengen(Setzung& gezogen, int alterTag, int alteStunde, int tag, int stunde,
                                    bool gleichzeitig)
{
    for (const Kurs* k : gezogen.kurs()->gekoppelteKurse()) {
        Setzung* partner = k->setzungInWoche(gezogen.woche(), alterTag, alteStunde);
        for (Setzung* s : aktionshilfen::mitKopien(partner, gleichzeitig)) {
            const bool behaelt = s == &gezogen || (s->raum() && s->raum()->freiInWoche(s->woche(), tag, stunde));
            s->setTag(tag);
            s->setStunde(stunde);
            if (!behaelt) {
                s->setRaum(nullptr);
                s->setRaum(partner->besterRaum());
            }
            s->bereinigeVertretunsplan();
        }
    }
}

} // namespace

namespace planaktion {

Ausgang verschieben(const Verschiebeauftrag& auftrag, Rueckfrage& frage, const Planstand& stand)
{
    Setzung* gezogen = auftrag.setzung;
    if (!gezogen || !gezogen->kurs() || !zelle::gueltig(auftrag.neuerTag, auftrag.neueStunde))
        return Ausgang::nichts;
    const int alterTag = gezogen->tag();
    const int alteStunde = gezogen->stunde();
    const int tag = auftrag.neuerTag;
    const int stunde = auftrag.neueStunde;
    if (alterTag == tag && alteStunde == stunde)
        return Ausgang::nichts;
    const bool mitKopplung = auftrag.mitKopplung && gezogen->kurs()->kopplung();

    const Konfliktmenge konflikte = gezogen->kurs()->konflikteAnAltemTag(alterTag, alteStunde, tag, stunde, false,
                                                                         gezogen->raum(), mitKopplung, {});
    if (konflikte.empty()) {
        store::Context::Action action(*gezogen->context(), name::verschieben);
        if (mitKopplung)
            schiebeKopplung(*gezogen, stand.woche, alterTag, alteStunde, tag, stunde, stand.gleichzeitig);
        else
            schiebeEinzeln(*gezogen, tag, stunde, stand.gleichzeitig);
        return Ausgang::ausgefuehrt;
    }
    if (konflikte.enthaeltStarken()) {
        frage.frage(konfliktblaetter::starkeKonflikte(*gezogen, tag, stunde, konflikte));
        return Ausgang::abgelehnt;
    }
    if (frage.frage(konfliktblaetter::schwacheKonflikte(*gezogen, tag, stunde, konflikte)) != antwort::setzen)
        return Ausgang::abgebrochen;
    const std::optional<Verdraengte> verdraengte = frageVerdraengte(konflikte, tag, stunde, frage, stand.gleichzeitig);
    if (!verdraengte)
        return Ausgang::abgebrochen;

    store::Context::Action action(*gezogen->context(), name::verschieben);
    verdraengte->loesche();
    if (mitKopplung)
        schiebeKopplungNachVerdraengen(*gezogen, alterTag, alteStunde, tag, stunde, stand.gleichzeitig);
    else
        schiebeEinzeln(*gezogen, tag, stunde, stand.gleichzeitig);
    return Ausgang::ausgefuehrt;
}

} // namespace planaktion
