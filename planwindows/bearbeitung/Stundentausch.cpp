#include "Planaktionen.h"

#include "Konfliktblaetter.h"
#include "Records.h"
#include "Zelle.h"

namespace {

// A course's blocks go in every version; a teacher's, class's or room's in the version being
// edited, or in every version when the edit acts on all of them. A block hidden under a lesson goes
// too, so that it does not come back when the lesson leaves.
void hebeSperrungAuf(Kurs* kurs, int tag, int stunde, const Planstand&)
{
    kurs->sperrungEntfernenAnTag(tag, stunde);
}

void hebeSperrungAuf(Planelement* element, int tag, int stunde, const Planstand& stand)
{
    if (!stand.gleichzeitig) {
        if (Sperrung* g = element->sperrungInWoche(stand.woche))
            g->setzeWert(0, tag, stunde);
        return;
    }
    for (Sperrung* g : element->sperrung())
        g->setzeWert(0, tag, stunde);
}

template <class Elemente>
void hebeSperrungenAuf(const Elemente& elemente, int alterTag, int alteStunde, int neuerTag, int neueStunde,
                       const Planstand& stand)
{
    for (auto* e : elemente) {
        hebeSperrungAuf(e, alterTag, alteStunde, stand);
        hebeSperrungAuf(e, neuerTag, neueStunde, stand);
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
                        const Planstand& stand)
{
    if (!zelle::gueltig(alterTag, alteStunde) || !zelle::gueltig(neuerTag, neueStunde) ||
        (alterTag == neuerTag && alteStunde == neueStunde))
        return Ausgang::nichts;
    if (frage.frage(konfliktblaetter::stundentausch(schule, alterTag, alteStunde, neuerTag, neueStunde)) != antwort::ja)
        return Ausgang::nichts;
    store::Context::Action action(*schule.context(), name::stundenVertauschen);
    hebeSperrungenAuf(schule.kurse(), alterTag, alteStunde, neuerTag, neueStunde, stand);
    hebeSperrungenAuf(schule.lehrer(), alterTag, alteStunde, neuerTag, neueStunde, stand);
    hebeSperrungenAuf(schule.klassen(), alterTag, alteStunde, neuerTag, neueStunde, stand);
    hebeSperrungenAuf(schule.raeume(), alterTag, alteStunde, neuerTag, neueStunde, stand);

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
