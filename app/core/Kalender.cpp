#include "Kalender.h"

#include "Einstellungen.h"
#include "Ferienmaske.h"

namespace {

// Ends the search where no day can be a school day (every day a holiday, or
// no school day in the week); a year of steps passes any real holidays.
constexpr int hoechstensSchritte = 366;

} // namespace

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
    return datum.dayOfWeek() - 1 < maximaleTage && !ferienAnDatum(datum);
}

QDate Kalender::naechsterSchultag(const QDate& datum, int schritt, int maximaleTage)
{
    if (!datum.isValid())
        return datum;
    QDate tag = datum;
    for (int i = 0; i < hoechstensSchritte; ++i) {
        tag = tag.addDays(schritt);
        if (istSchultag(tag, maximaleTage))
            return tag;
    }
    return datum;
}

QDate Kalender::datumVor(const QDate& datum, int maximaleTage)
{
    return naechsterSchultag(datum, -1, maximaleTage);
}

QDate Kalender::datumNach(const QDate& datum, int maximaleTage)
{
    return naechsterSchultag(datum, +1, maximaleTage);
}
