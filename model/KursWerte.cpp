/*
 * Computes what a course counts, from the hour number of the current plan version, the course's
 * factor and the school's divisor.
 */
#include "Records.h"

#include <algorithm>

double Kurs::wert() const
{
    if (!schule())
        return 0.0;
    // With a divisor of 2, a factor of 1.5 and 4 hours this gives 0.5 * 1.5 * 4 = 3. A divisor
    // below 1 is taken as 1.
    return (1.0 / std::max(1, schule()->teiler())) * faktor() * aktuellerStundenWert();
}

int Kurs::lehrerStunden() const
{
    return nichtZaehlenLehrer() ? 0 : aktuellerStundenWert();
}

int Kurs::klassenStunden() const
{
    return nichtZaehlenKlasse() ? 0 : aktuellerStundenWert();
}

// Teachers and classes add up what a course counts for them at single precision.
double Kurs::lehrerWert() const
{
    return nichtZaehlenLehrer() ? 0.0 : static_cast<double>(static_cast<float>(wert()));
}

double Kurs::klassenWert() const
{
    return nichtZaehlenKlasse() ? 0.0 : static_cast<double>(static_cast<float>(wert()));
}

int Kurs::aktuellerStundenWert() const
{
    const Stunde* s = aktuelleStunde();
    return s ? s->wert() : 0;
}

void Kurs::setAktuellerStundenWert(int wert)
{
    // Without an hour record for the current version the new value is dropped; no record is
    // created.
    if (Stunde* s = aktuelleStunde())
        s->setWert(wert);
}
