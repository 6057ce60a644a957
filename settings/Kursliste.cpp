/*
 * Builds the list of courses in two steps, filtering and then sorting. Both go through the same
 * key lookup, but each with its own key number, so a list can be filtered by class and sorted by
 * teacher.
 */
#include "Kursliste.h"

#include "Records.h"

#include <algorithm>

const Element* Kursliste::schluessel(const Kurs& k, int art)
{
    switch (art) {
    case 1:
        return k.angezeigterLehrer();
    case 2:
        return k.angezeigteKlasse();
    case 3:
        return k.kopplung();
    case 4:
        return k.fach();
    default:
        return k.angezeigterRaum();
    }
}

std::vector<Kurs*> Kursliste::kurse(const Schule& schule, int sortierung, const Filter& filter)
{
    // An active filter with neither an element nor the wish for courses lacking one lets
    // everything through.
    const bool filtert = filter.aktiv && (filter.element || filter.ohne);
    std::vector<Kurs*> k;
    for (Kurs* kurs : schule.kurse()) {
        const Element* e = schluessel(*kurs, filter.art);
        if (!filtert || (filter.ohne ? !e : e == filter.element))
            k.push_back(kurs);
    }
    // Courses without the key come first; equal keys keep the courses' own order.
    std::sort(k.begin(), k.end(), [sortierung](const Kurs* a, const Kurs* b) {
        const Element* x = schluessel(*a, sortierung);
        const Element* y = schluessel(*b, sortierung);
        const int nx = x ? x->nr() : -1;
        const int ny = y ? y->nr() : -1;
        // The id decides last, because std::sort does not keep the order of equal entries.
        return nx != ny ? nx < ny : a->nr() != b->nr() ? a->nr() < b->nr() : a->id() < b->id();
    });
    return k;
}
