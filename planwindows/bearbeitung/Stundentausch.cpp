#include "Planaktionen.h"

#include "Konfliktblaetter.h"
#include "Records.h"
#include "Zelle.h"

namespace {

template <class Elemente>
void hebeSperrungenAuf(const Elemente& elemente, int alterTag, int alteStunde, int neuerTag, int neueStunde)
{
    for (auto* e : elemente) {
        e->sperrungEntfernenAnTag(alterTag, alteStunde);
        e->sperrungEntfernenAnTag(neuerTag, neueStunde);
    }
}

std::vector<Setzung*> setzungenAn(const Schule& schule, int tag, int stunde)
{
    std::vector<Setzung*> result;
    for (Setzung* s : schule.setzungen())
        if (s->tag() == tag && s->stunde() == stunde)
            result.push_back(s);
    return result;
}

} // namespace

namespace planaktion {

Ausgang stundenTauschen(Schule& schule, int alterTag, int alteStunde, int neuerTag, int neueStunde, Rueckfrage& frage,
                        const Planstand& /*stand*/)
{
    if (!zelle::gueltig(alterTag, alteStunde) || !zelle::gueltig(neuerTag, neueStunde) ||
        (alterTag == neuerTag && alteStunde == neueStunde))
        return Ausgang::nichts;
    if (frage.frage(konfliktblaetter::stundentausch(schule, alterTag, alteStunde, neuerTag, neueStunde)) != antwort::ja)
        return Ausgang::nichts;
    store::Context::Action action(*schule.context(), name::stundenVertauschen);
    hebeSperrungenAuf(schule.kurse(), alterTag, alteStunde, neuerTag, neueStunde);
    hebeSperrungenAuf(schule.lehrer(), alterTag, alteStunde, neuerTag, neueStunde);
    hebeSperrungenAuf(schule.klassen(), alterTag, alteStunde, neuerTag, neueStunde);
    hebeSperrungenAuf(schule.raeume(), alterTag, alteStunde, neuerTag, neueStunde);

    const std::vector<Setzung*> vorher = setzungenAn(schule, alterTag, alteStunde);
    const std::vector<Setzung*> nachher = setzungenAn(schule, neuerTag, neueStunde);
    for (Setzung* s : vorher) {
        s->setTag(neuerTag);
        s->setStunde(neueStunde);
    }
    for (Setzung* s : nachher) {
        s->setTag(alterTag);
        s->setStunde(alteStunde);
    }
    // Like every other move: teachers and rooms now teaching at a slot substitute nobody there.
    for (Setzung* s : vorher)
        s->bereinigeVertretunsplan();
    for (Setzung* s : nachher)
        s->bereinigeVertretunsplan();
    return Ausgang::ausgefuehrt;
}

} // namespace planaktion
