/*
 * Finds courses for a matrix cell by testing the owner's record type before casting it. Both
 * functions accept a null owner and take the first of several lessons, but they search different
 * sets of lessons.
 */
#include "SperrKurse.h"

#include "Records.h"

namespace sperrkurse {

namespace {

Kurs* ersterKurs(const std::vector<Setzung*>& setzungen)
{
    return setzungen.empty() ? nullptr : setzungen.front()->kurs();
}

} // namespace

Kurs* kursFuerFarbe(store::Record* besitzer, int tag, int stunde)
{
    if (besitzer && besitzer->is<Kurs>())
        return static_cast<Kurs*>(besitzer);
    if (!besitzer || !besitzer->is<Planelement>())
        return nullptr;
    const auto* element = static_cast<Planelement*>(besitzer);
    const Schule* schule = element->schule();
    // Only lessons of the school's current week count here; without a school, week 1 is used.
    return ersterKurs(element->setzungenInWoche(schule ? schule->aktuelleWoche() : 1, tag, stunde));
}

std::vector<Kurs*> kurseFuerMenue(store::Record* besitzer, int tag, int stunde)
{
    Kurs* kurs = nullptr;
    if (besitzer && besitzer->is<Kurs>())
        kurs = static_cast<Kurs*>(besitzer);
    else if (besitzer && besitzer->is<Planelement>())
        kurs = ersterKurs(static_cast<Planelement*>(besitzer)->setzungenAnTag(tag, stunde));
    return kurs ? kurs->gekoppelteKurse() : std::vector<Kurs*>{};
}

} // namespace sperrkurse
