/*
 * Answers a room's timetable and substitution questions from the lessons that substitutions point
 * to.
 */
#include "Records.h"

STORE_ENTITY(Raum, Planelement, RAUM_PROPERTIES)

std::vector<Setzung*> Raum::setzungenAnTag(int tag, int stunde) const
{
    return setzungenInWoche(aktuelleWoche(), tag, stunde);
}

bool Raum::vertrittSchonAnDatum(const QDate& datum, int stunde) const
{
    for (const Vertretung* v : vertretungen()) {
        // A substitution may have no lesson; one whose lesson already stands in this room is no
        // move into it.
        const Setzung* s = v->setzung();
        if (v->datum() == datum && s && s->stunde() == stunde && s->raum() != this)
            return true;
    }
    return false;
}

bool Raum::vertretungFreiAnDatum(const QDate& datum, int stunde) const
{
    if (!schule())
        return false;
    // Searches the whole school's day, as the match goes by the lesson's room, not the
    // substitution's.
    for (const Vertretung* v : schule()->vertretungenAnDatum(datum)) {
        const Setzung* s = v->setzung();
        if (v->frei() && s && s->raum() == this && s->stunde() == stunde)
            return true;
    }
    return false;
}
