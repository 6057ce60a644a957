/*
 * Sorts substitutions by a chosen column and steps through a list to the next valid entry. `ordne`
 * picks its key functions from a table by column number, with a second key for ties; `naechste`
 * relies on the order the list already has.
 */
#include "Vertretungsordnung.h"

#include "Records.h"

#include <algorithm>
#include <array>

namespace {
using Sortierschluessel = int (*)(const Vertretung*);

// A substitution without a lesson has no course, and the keys built on this then yield 0.
const Kurs* kursVon(const Vertretung* v)
{
    return v->setzung() ? v->setzung()->kurs() : nullptr;
}

// A missing element counts as 0, so such rows sort together instead of failing.
template <class E>
int nrVon(const E* e)
{
    return e ? e->nr() : 0;
}

int stunde(const Vertretung* v)
{
    return v->setzung() ? v->setzung()->stunde() : 0;
}
int fach(const Vertretung* v)
{
    return kursVon(v) ? nrVon(kursVon(v)->fach()) : 0;
}

// The keys of the kinds 0 to 8, in the order of the day window's columns.
const std::array<Sortierschluessel, 9> schluessel = {
    stunde,
    [](const Vertretung* v) { return v->fehlLeNr(); },
    [](const Vertretung* v) { return kursVon(v) ? nrVon(kursVon(v)->angezeigteKlasse()) : 0; },
    fach,
    [](const Vertretung* v) { return kursVon(v) ? nrVon(kursVon(v)->kopplung()) : 0; },
    [](const Vertretung* v) { return v->fehlRaNr(); },
    [](const Vertretung* v) { return v->vertrLeNr(); },
    [](const Vertretung* v) { return nrVon(v->fach()); },
    [](const Vertretung* v) { return v->vertrRaNr(); },
};
} // namespace

void Vertretungsordnung::ordne(std::vector<Vertretung*>& liste, int art, bool aufsteigend)
{
    // Numbers outside the table fall back to the period: above 8 directly, below 0 through entry
    // 0.
    const Sortierschluessel erster = art > 8 ? stunde : schluessel[static_cast<std::size_t>(std::max(art, 0))];
    // When the period is already the first key, the subject breaks ties; otherwise the period
    // does.
    const Sortierschluessel zweiter = art <= 0 ? fach : stunde;
    std::stable_sort(liste.begin(), liste.end(), [&](const Vertretung* a, const Vertretung* b) {
        const int ka = erster(a);
        const int kb = erster(b);
        // Only the first key follows the direction. Sorted by descending teacher number, the
        // lessons of one teacher still run from the earliest period to the latest.
        if (ka != kb)
            return aufsteigend ? ka < kb : ka > kb;
        return zweiter(a) < zweiter(b);
    });
}

Vertretung* Vertretungsordnung::naechste(const std::vector<Vertretung*>& liste, const Vertretung* von, int schritt)
{
    const auto it = std::find(liste.begin(), liste.end(), von);
    // A list of one has nowhere to go, and without `von` in it there is no starting point.
    if (liste.size() < 2 || it == liste.end())
        return nullptr;
    const auto n = static_cast<std::ptrdiff_t>(liste.size());
    std::ptrdiff_t i = it - liste.begin();
    // One round at most: a list without a valid entry ends here.
    for (std::ptrdiff_t k = 0; k < n; ++k) {
        // Wraps around at both ends; adding `n` is needed because the remainder of a negative
        // number is negative. With 5 entries, position 0 and step -1 this gives (-1 + 5) % 5 = 4.
        // With a step of 1 or -1 the last turn is back at `von`, which is returned if it is the
        // only valid entry.
        i = ((i + schritt) % n + n) % n;
        if (liste[static_cast<std::size_t>(i)]->gueltig())
            return liste[static_cast<std::size_t>(i)];
    }
    return nullptr;
}
