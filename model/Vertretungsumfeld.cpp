/*
 * Counts the classes of a lesson's course that are present on a date by testing each class's
 * absences for the lesson's period. An `Annahme` replaces the stored mask of one absence with a
 * given answer.
 */
#include "Vertretungsumfeld.h"

#include "Records.h"

#include <algorithm>

// Any absence of the class that day covering the period counts, should there be several.
bool Vertretungsumfeld::fehltAnDatum(const Planelement* element, const QDate& datum, int stunde, Annahme annahme)
{
    const auto fehle = element->fehl();
    return std::any_of(fehle.begin(), fehle.end(), [&](const Fehl* f) {
        if (f->datum() != datum)
            return false;
        return f == annahme.fehl ? annahme.fehlt : f->fehltAnStunde(stunde);
    });
}

int Vertretungsumfeld::anwesendeKlassen(const Setzung* setzung, const QDate& datum, Annahme annahme)
{
    const Kurs* kurs = setzung ? setzung->kurs() : nullptr;
    if (!kurs)
        return 0;
    const auto klassen = kurs->klassen();
    return static_cast<int>(std::count_if(klassen.begin(), klassen.end(), [&](const Klasse* k) {
        return !fehltAnDatum(k, datum, setzung->stunde(), annahme);
    }));
}

int Vertretungsumfeld::anwesendeKlassen(const Setzung* setzung, const QDate& datum)
{
    // No absence equals the null pointer, so all count as stored.
    return anwesendeKlassen(setzung, datum, Annahme{nullptr, false});
}

bool Vertretungsumfeld::alleKlassenFehlenAnDatum(const Setzung* setzung, const QDate& datum, Annahme annahme)
{
    const Kurs* kurs = setzung ? setzung->kurs() : nullptr;
    // The count is also 0 for a course without classes, so that case must be ruled out first.
    return kurs && !kurs->klassen().empty() && anwesendeKlassen(setzung, datum, annahme) == 0;
}
