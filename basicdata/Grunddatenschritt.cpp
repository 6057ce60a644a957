/*
 * Builds a window title and finds the neighbouring element in the numbered list of its kind.
 */
#include "Grunddatenschritt.h"

#include "Elementarten.h"
#include "Records.h"

#include <algorithm>

namespace grunddatenschritt {

QString titel(const Element& element, const QString& dokumentname)
{
    // Passing both texts in one call keeps a "%2" inside an abbreviation from being replaced.
    return QStringLiteral("Grunddaten %1    [%2]").arg(element.kuerzel(), dokumentname);
}

Element* nachbar(Element& element, int richtung)
{
    const auto liste = elementarten::elemente(*element.schule(), elementarten::zeileVon(element));
    const auto it = std::find(liste.begin(), liste.end(), &element);
    if (it == liste.end())
        return &element;
    const long n = static_cast<long>(liste.size());
    // Adding n keeps the sum from going negative: with 4 elements, stepping back from 0 gives (0 -
    // 1 + 4) % 4 = 3.
    const long i = ((it - liste.begin()) + (richtung < 0 ? -1 : 1) + n) % n;
    return liste[static_cast<std::size_t>(i)];
}

} // namespace grunddatenschritt
