/*
 * Answers two questions about where lessons can go by combining the conflict tests of the courses
 * and rooms; no store action is opened and no record is changed.
 */
#include "Planaktionen.h"

#include "Records.h"

namespace planaktion {

bool setzbar(const Kurs& kurs, const Raum* raum, int tag, int stunde, bool mitKopplung)
{
    // Without a room the second test passes, so the course alone decides.
    return kurs.setzbarAnTag(tag, stunde, mitKopplung) && (!raum || raum->freiAnTag(tag, stunde));
}

std::vector<Setzung*> konfliktfreieQuellen(const std::vector<Setzung*>& kandidaten, const Setzung* geklickt, int tag,
                                           int stunde, bool ohneRaum, const Planstand& stand)
{
    // Teachers, classes and room of the clicked lesson, which the conflict query is told to leave
    // out.
    std::vector<const Planelement*> ohne;
    if (geklickt && geklickt->kurs()) {
        for (const Lehrer* l : geklickt->kurs()->lehrer())
            ohne.push_back(l);
        for (const Klasse* k : geklickt->kurs()->klassen())
            ohne.push_back(k);
    }
    if (geklickt && geklickt->raum())
        ohne.push_back(geklickt->raum());
    std::vector<Setzung*> result;
    for (Setzung* s : kandidaten) {
        // The query is asked of the candidate's course, so a lesson without one cannot be tested.
        if (s == geklickt || !s->kurs())
            continue;
        if (s->kurs()->konflikteAnAltemTag(s->tag(), s->stunde(), tag, stunde, ohneRaum, s->raum(), true, ohne, stand)
                .empty())
            result.push_back(s);
    }
    return result;
}

} // namespace planaktion
