/*
 * Picks the slot's lesson in one pass that does not stop at a match, so the last match wins.
 */
#include "Gitterzelle.h"

#include "Records.h"

Setzung* Gitterzelle::angezeigte() const
{
    if (setzungen.empty())
        return nullptr;
    Setzung* gewaehlt = setzungen.front();
    for (Setzung* s : setzungen) {
        const Kurs* k = s->kurs();
        if (k && k->kopplung() && k->kopplung()->angezeigterKurs() == k)
            gewaehlt = s;
    }
    return gewaehlt;
}
