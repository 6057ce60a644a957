/*
 * Works on plain lists of element pointers, so an order can be worked out and checked before
 * anything is stored. The sorting and moving functions hand back a reordered list and leave each
 * `nr` alone; among the functions here, only nummeriere writes to the elements, so a new order
 * lasts once its list has gone through it.
 */
#include "Kuerzelordnung.h"

#include "MoveArray.h"
#include "Records.h"

#include <algorithm>
#include <set>

namespace kuerzelordnung {

int nummeriere(const std::vector<Element*>& elemente, int erste)
{
    // Only numbers that change are written: renumbering a kind of the large school after one
    // move is a handful of changes, not one per element.
    for (Element* e : elemente) {
        if (e->nr() != erste)
            e->setNr(erste);
        ++erste;
    }
    // Three elements numbered from 5 get 5, 6 and 7, and 8 comes back for whatever follows.
    return erste;
}

std::vector<Element*> alphabetisch(std::vector<Element*> elemente)
{
    std::stable_sort(elemente.begin(), elemente.end(),
                     [](const Element* a, const Element* b) { return a->kuerzel() < b->kuerzel(); });
    return elemente;
}

bool gueltigerZug(const std::vector<int>& zeilen, int ziel, int anzahl)
{
    // `ziel` names a gap, not a row, so `anzahl` itself is valid: with 3 rows, 3 is the gap after
    // the last one.
    if (zeilen.empty() || ziel < 0 || ziel > anzahl)
        return false;
    std::set<int> gesehen;
    for (int z : zeilen)
        if (z < 0 || z >= anzahl || !gesehen.insert(z).second)
            return false;
    return true;
}

std::optional<std::vector<Element*>> verschoben(const std::vector<Element*>& liste, const std::vector<int>& zeilen,
                                                int ziel)
{
    if (!gueltigerZug(zeilen, ziel, static_cast<int>(liste.size())))
        return std::nullopt;
    // Sorted so that the order of selection does not matter: rows {4, 1} move as {1, 4}.
    std::vector<int> aufsteigend = zeilen;
    std::sort(aufsteigend.begin(), aufsteigend.end());
    std::vector<Element*> neu = liste;
    moveObjectFromIndex(neu, aufsteigend, ziel);
    return neu;
}

QString doppeltesKuerzel(const std::vector<Element*>& liste, const QString& getippt, const Element* bearbeitet)
{
    std::vector<const Element*> andere;
    for (const Element* e : liste)
        if (e != bearbeitet)
            andere.push_back(e);
    for (const Element* e : andere)
        if (e->kuerzel() == getippt)
            return getippt;
    // Reached only when the typed text clashes with nobody: with A, B, B listed and C typed, B is
    // returned.
    std::set<QString> gesehen;
    for (const Element* e : andere)
        if (!gesehen.insert(e->kuerzel()).second)
            return e->kuerzel();
    return {};
}

} // namespace kuerzelordnung
