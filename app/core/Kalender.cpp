/*
 * Maps instants and days to calendar values through QDate, without any state.
 */
#include "Kalender.h"

QDate Kalender::heute()
{
    return QDate::currentDate();
}

QDate Kalender::mittagsDatumFuerDate(const QDateTime& zeitpunkt)
{
    return zeitpunkt.toLocalTime().date();
}

int Kalender::wochenTagFuerDate(const QDate& datum)
{
    // An invalid date gives 0, outside Monday to Sunday.
    return datum.dayOfWeek();
}

int Kalender::kalenderWocheAusDatum(const QDate& datum)
{
    return datum.weekNumber();
}
