/*
 * Steps from a course, element or table to its neighbour by taking the list it belongs to, finding
 * it there by pointer and moving one place round a ring. The list is fetched afresh at each call,
 * so no position is kept between steps. Null comes back when there is no school or the current
 * object is not in the list. A separate check tells whether a table has enough content to be
 * shown.
 */
#include "Nachbarn.h"

#include "NachNr.h"
#include "Records.h"

#include <algorithm>

namespace nachbarn {
namespace {

template <class T>
T* nachbar(const std::vector<T*>& liste, const T* von, int richtung)
{
    const auto it = std::find(liste.begin(), liste.end(), von);
    if (it == liste.end())
        return nullptr;
    const auto n = static_cast<std::ptrdiff_t>(liste.size());
    // Adding n before the remainder keeps the index from going negative: with n = 4, stepping back
    // from 0 gives (0 - 1 + 4) % 4 = 3. A list of one returns the same object.
    const std::ptrdiff_t i = ((it - liste.begin()) + (richtung < 0 ? -1 : 1) + n) % n;
    return liste[static_cast<std::size_t>(i)];
}

template <class T>
std::vector<Element*> alsElemente(const store::RecordSetView<T>& menge)
{
    const std::vector<T*> sortiert = nachNr(menge);
    return {sortiert.begin(), sortiert.end()};
}

} // namespace

Kurs* kurs(const Kurs& kurs, const store::Record* element, int richtung)
{
    if (!kurs.schule())
        return nullptr;
    if (!element)
        return nachbar(nachNr(kurs.schule()->kurse()), &kurs, richtung);
    // The kind is tested before the cast, so a record that is no element ends here as well.
    if (!element->is<Element>() || static_cast<const Element*>(element)->art() == Element::AndereArt)
        return nullptr;
    return nachbar(static_cast<const Element*>(element)->alleKurse(), &kurs, richtung);
}

Element* element(const Element& element, int richtung)
{
    const Schule* s = element.schule();
    if (!s)
        return nullptr;
    switch (element.art()) {
    case Element::LehrerArt: return nachbar(alsElemente(s->lehrer()), &element, richtung);
    case Element::KlasseArt: return nachbar(alsElemente(s->klassen()), &element, richtung);
    case Element::KopplungArt: return nachbar(alsElemente(s->kopplungen()), &element, richtung);
    case Element::FachArt: return nachbar(alsElemente(s->faecher()), &element, richtung);
    case Element::RaumArt: return nachbar(alsElemente(s->raeume()), &element, richtung);
    default: return nachbar(alsElemente(s->uvs()), &element, richtung);
    }
}

UV* tabelle(const UV& uv, int richtung)
{
    return uv.schule() ? nachbar(nachNr(uv.schule()->uvs()), &uv, richtung) : nullptr;
}

Tabellenfehler tabellenFehler(const UV& uv)
{
    // The order decides which code is reported: a table lacking both subjects and classes gets
    // 100, not 101.
    if (uv.fachorientiert() && uv.faecher().empty())
        return {100, QStringLiteral("Keine Fächer zur Anzeige vorhanden.")};
    if (!uv.fachorientiert() && uv.lehrer().empty())
        return {102, QStringLiteral("Keine Lehrer zur Anzeige vorhanden.")};
    if (uv.klassen().empty())
        return {101, QStringLiteral("Keine Klassen zur Anzeige vorhanden.")};
    return {};
}

} // namespace nachbarn
