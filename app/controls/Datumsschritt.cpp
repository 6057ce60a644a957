/*
 * Moves the date by Qt's calendar arithmetic first and limits the result afterwards, so only the
 * target is held to the limits.
 */
#include "Datumsschritt.h"

namespace datumsschritt {

QDate schritt(const QDate& gezeigt, Teil teil, int schritte, const QDate& fruehestens, const QDate& spaetestens)
{
    // A day the target month lacks becomes its last: 31 January and one month on is the end of
    // February.
    const QDate ziel = teil == Teil::Jahr    ? gezeigt.addYears(schritte)
                       : teil == Teil::Monat ? gezeigt.addMonths(schritte)
                                             : gezeigt.addDays(schritte);
    if (ziel > spaetestens)
        return spaetestens;
    if (ziel < fruehestens)
        return fruehestens;
    return ziel;
}

} // namespace datumsschritt
