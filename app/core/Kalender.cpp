#include "Kalender.h"

#include "Einstellungen.h"
#include "Ferienmaske.h"
#include "Schultage.h"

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
    return datum.dayOfWeek();
}

int Kalender::kalenderWocheAusDatum(const QDate& datum)
{
    return datum.weekNumber();
}

bool Kalender::ferienAnTag(int tag, int monat, int jahr)
{
    // The mask has a bit for 31 February; a day that does not exist is never a holiday.
    if (!QDate(jahr, monat, tag).isValid())
        return false;
    const QString maske = Einstellungen::instanz().lies(Ferienmaske::schluessel(jahr));
    return Ferienmaske::istFerientag(maske, tag, monat);
}

bool Kalender::ferienAnDatum(const QDate& datum)
{
    return datum.isValid() && ferienAnTag(datum.day(), datum.month(), datum.year());
}

bool Kalender::setFerienAnTag(int tag, int monat, int jahr, bool auf)
{
    if (!QDate(jahr, monat, tag).isValid())
        return false;
    Einstellungen& e = Einstellungen::instanz();
    const TextSchluessel& schluessel = Ferienmaske::schluessel(jahr);
    const auto neu = Ferienmaske::mitTag(e.lies(schluessel), tag, monat, auf);
    if (neu)
        e.setze(schluessel, *neu);
    return neu.has_value();
}

bool Kalender::istSchultag(const QDate& datum, int maximaleTage)
{
    return Schultage(maximaleTage, &Kalender::ferienAnDatum).enthaelt(datum);
}

QDate Kalender::datumVor(const QDate& datum, int maximaleTage)
{
    return Schultage(maximaleTage, &Kalender::ferienAnDatum).vor(datum);
}

QDate Kalender::datumNach(const QDate& datum, int maximaleTage)
{
    return Schultage(maximaleTage, &Kalender::ferienAnDatum).nach(datum);
}
