#include "Ferienkalender.h"

#include "Einstellungen.h"
#include "Ferienmaske.h"

bool Ferienkalender::istFerien(const QDate& datum)
{
    // The mask has a bit for 31 February; a day that does not exist is never a holiday.
    if (!datum.isValid())
        return false;
    const QString maske = Einstellungen::instanz().lies(Ferienmaske::schluessel(datum.year()));
    return Ferienmaske::istFerien(maske, datum.day(), datum.month());
}

bool Ferienkalender::setFerienAnTag(int tag, int monat, int jahr, bool auf)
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
