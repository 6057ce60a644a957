#include "Datumsschritt.h"

namespace datumsschritt {

QDate pruefe(const QDate& gezeigt, const QDate& vorschlag)
{
    const qint64 d = vorschlag.daysTo(gezeigt);
    const qint64 abstand = d < 0 ? -d : d;
    const int richtung = d < 0 ? -1 : 1;
    if (abstand >= 27 && abstand <= 30 && vorschlag.month() == gezeigt.month() && vorschlag.year() == gezeigt.year())
        return gezeigt.addDays(richtung);
    if ((abstand == 334 || abstand == 335) && vorschlag.year() == gezeigt.year())
        return gezeigt.addDays(31 * richtung);
    return vorschlag;
}

QDate begrenze(const QDate& ergebnis, const QDate& ziel, const QDate& fruehestens, const QDate& spaetestens)
{
    if (ziel > spaetestens)
        return spaetestens;
    if (ziel < fruehestens)
        return fruehestens;
    return ergebnis;
}

} // namespace datumsschritt
