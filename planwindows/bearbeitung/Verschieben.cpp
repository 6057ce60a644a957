#include "Planaktionen.h"

#include "Aktionshilfen.h"
#include "Konfliktblaetter.h"
#include "Records.h"
#include "Zelle.h"

#include <optional>
#include <unordered_set>

namespace {

using planaktion::Ausgang;
using planaktion::Verschiebeauftrag;

// One move from the dragged lesson's slot to the target, in its three forms.
class Zug {
public:
    Zug(const Verschiebeauftrag& auftrag, const Planstand& stand)
        : auftrag_(auftrag), gezogen_(*auftrag.setzung), stand_(stand), alterTag_(gezogen_.tag()),
          alteStunde_(gezogen_.stunde())
    {
    }

    Raum* raum() const { return auftrag_.raumVorgeben ? auftrag_.raum : gezogen_.raum(); }

    // The lesson alone, with its copies in every version when asked.
    void einzeln() const
    {
        for (Setzung* s : aktionshilfen::mitKopien(&gezogen_, stand_.gleichzeitig))
            ziehe(*s, s->kurs() == gezogen_.kurs());
    }

    // Without conflicts: every course of the coupling moves its lesson at the start slot of the
    // version being edited; each keeps its room.
    void kopplung() const
    {
        for (const Kurs* k : gezogen_.kurs()->gekoppelteKurse())
            for (Setzung* s : aktionshilfen::mitKopien(k->setzungInWoche(stand_.woche, alterTag_, alteStunde_),
                                                       stand_.gleichzeitig))
                ziehe(*s, k == gezogen_.kurs());
    }

    // After displacing: the dragged lesson keeps its room; any other keeps its room where it is
    // free at the target, else takes the best room its partner lesson finds there (possibly none).
    // Whether the room is free is asked before the lesson itself takes it.
    void kopplungNachVerdraengen() const
    {
        for (const Kurs* k : gezogen_.kurs()->gekoppelteKurse()) {
            Setzung* partner = k->setzungInWoche(gezogen_.woche(), alterTag_, alteStunde_);
            for (Setzung* s : aktionshilfen::mitKopien(partner, stand_.gleichzeitig)) {
                if (s == &gezogen_) {
                    ziehe(*s, true);
                    continue;
                }
                const bool behaelt = s->raum() && s->raum()->freiInWoche(s->woche(), ziel().first, ziel().second);
                s->setTag(ziel().first);
                s->setStunde(ziel().second);
                if (!behaelt) {
                    s->setRaum(nullptr);
                    s->setRaum(partner->besterRaum());
                }
                s->bereinigeVertretunsplan();
            }
        }
    }

private:
    std::pair<int, int> ziel() const { return {auftrag_.neuerTag, auftrag_.neueStunde}; }

    void ziehe(Setzung& s, bool vorgegebenerRaum) const
    {
        if (vorgegebenerRaum && auftrag_.raumVorgeben)
            s.setRaum(auftrag_.raum);
        aktionshilfen::bewege(s, ziel().first, ziel().second);
    }

    const Verschiebeauftrag& auftrag_;
    Setzung& gezogen_;
    const Planstand& stand_;
    int alterTag_;
    int alteStunde_;
};

} // namespace

namespace planaktion {

Ausgang verschieben(const Verschiebeauftrag& auftrag, Rueckfrage& frage, const Planstand& stand)
{
    Setzung* gezogen = auftrag.setzung;
    if (!gezogen || !gezogen->kurs() || !zelle::gueltig(auftrag.neuerTag, auftrag.neueStunde))
        return Ausgang::nichts;
    const int tag = auftrag.neuerTag;
    const int stunde = auftrag.neueStunde;
    if (gezogen->tag() == tag && gezogen->stunde() == stunde)
        return Ausgang::nichts;
    const bool mitKopplung = auftrag.mitKopplung && gezogen->kurs()->kopplung();
    const Zug zug(auftrag, stand);

    const Konfliktmenge konflikte = gezogen->kurs()->konflikteAnAltemTag(gezogen->tag(), gezogen->stunde(), tag, stunde,
                                                                         false, zug.raum(), mitKopplung, {}, stand);
    if (konflikte.empty()) {
        store::Context::Action action(*gezogen->context(), name::verschieben);
        mitKopplung ? zug.kopplung() : zug.einzeln();
        return Ausgang::ausgefuehrt;
    }
    if (konflikte.enthaeltStarken()) {
        frage.frage(konfliktblaetter::starkeKonflikte(*gezogen, tag, stunde, konflikte));
        return Ausgang::abgelehnt;
    }
    if (frage.frage(konfliktblaetter::schwacheKonflikte(*gezogen, tag, stunde, konflikte)) != antwort::setzen)
        return Ausgang::abgebrochen;
    const std::optional<aktionshilfen::Verdraengte> verdraengte = aktionshilfen::frageVerdraengte(konflikte, tag, stunde, frage, stand.gleichzeitig);
    if (!verdraengte)
        return Ausgang::abgebrochen;

    store::Context::Action action(*gezogen->context(), name::verschieben);
    verdraengte->loesche(auftrag.verdraengt);
    mitKopplung ? zug.kopplungNachVerdraengen() : zug.einzeln();
    return Ausgang::ausgefuehrt;
}

} // namespace planaktion
