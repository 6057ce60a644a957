/*
 * Measures how many rows the table of a UV needs and tells why it cannot be shown; in both,
 * `fachorientiert` decides which lists count.
 */
#include "Records.h"

#include <algorithm>

STORE_ENTITY(UV, Element, UV_PROPERTIES)

namespace {
// The row height of one row element over the column elements; 0 without columns.
template <class Zeilen, class Spalten, class Anzahl>
int zeilen(const Zeilen& zeilenElemente, const Spalten& spaltenElemente, Anzahl anzahl)
{
    int summe = 0;
    for (const auto* z : zeilenElemente) {
        // Cells with 0, 3 and 2 courses make a row 3 high; cells that are all empty still make it
        // 1 high.
        int hoehe = 0;
        for (const auto* s : spaltenElemente)
            hoehe = std::max({hoehe, 1, static_cast<int>(anzahl(z, s))});
        summe += hoehe;
    }
    return summe;
}
} // namespace

UV::Tabellenfehler UV::tabellenFehler() const
{
    // When several lists are empty, the first check that fails gives the code, so missing subjects
    // or teachers are told before missing classes.
    if (fachorientiert() && faecher().empty())
        return {100, QStringLiteral("Keine Fächer zur Anzeige vorhanden.")};
    if (!fachorientiert() && lehrer().empty())
        return {102, QStringLiteral("Keine Lehrer zur Anzeige vorhanden.")};
    if (klassen().empty())
        return {101, QStringLiteral("Keine Klassen zur Anzeige vorhanden.")};
    return {};
}

int UV::zeilenZahl() const
{
    if (fachorientiert())
        return zeilen(klassen(), faecher(), [](const Klasse* k, const Fach* f) { return k->kurseMitFach(f).size(); });
    return zeilen(lehrer(), klassen(), [](const Lehrer* l, const Klasse* k) { return l->kurseMitKlasse(k).size(); });
}
