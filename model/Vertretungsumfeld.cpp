#include "Vertretungsumfeld.h"

#include "Records.h"

#include <algorithm>

// Any absence of the class that day covering the period counts, should there be several.
bool Vertretungsumfeld::fehltAnDatum(const Planelement* element, const QDate& datum, int stunde)
{
    const auto fehle = element->fehl();
    return std::any_of(fehle.begin(), fehle.end(),
                       [&](const Fehl* f) { return f->datum() == datum && f->fehltAnStunde(stunde); });
}

int Vertretungsumfeld::anwesendeKlassen(const Setzung* setzung, const QDate& datum, const Klasse* auchAbwesend)
{
    const Kurs* kurs = setzung ? setzung->kurs() : nullptr;
    if (!kurs)
        return 0;
    const auto klassen = kurs->klassen();
    return static_cast<int>(std::count_if(klassen.begin(), klassen.end(), [&](const Klasse* k) {
        return k != auchAbwesend && !fehltAnDatum(k, datum, setzung->stunde());
    }));
}

bool Vertretungsumfeld::alleKlassenFehlenAnDatum(const Setzung* setzung, const QDate& datum,
                                                 const Klasse* auchAbwesend)
{
    const Kurs* kurs = setzung ? setzung->kurs() : nullptr;
    return kurs && !kurs->klassen().empty() && anwesendeKlassen(setzung, datum, auchAbwesend) == 0;
}
