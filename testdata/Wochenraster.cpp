/*
 * Sizes a flat vector with one bit grid per element and version, and adds blocked cells without
 * freeing taken ones.
 */
#include "Wochenraster.h"


Wochenraster::Wochenraster(std::size_t elemente, int wochen)
    : gitter_(elemente * static_cast<std::size_t>(wochen)), wochen_(wochen)
{
}

void Wochenraster::sperre(int element, int woche, const QByteArray& sperrung)
{
    for (int i = 0; i < zelle::anzahl && i < sperrung.size(); ++i)
        if (sperrung.at(i) == 1)
            belege(element, woche, i);
}
