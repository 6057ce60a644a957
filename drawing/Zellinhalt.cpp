/*
 * Gathers the texts and font marks of one lesson's cell. The constructor hands the elements to
 * nimm() one by one, and its running count picks the place, so the order of these calls decides
 * what stands where.
 */
#include "Zellinhalt.h"

#include "Records.h"

#include <algorithm>

Zellinhalt::Zellinhalt(const Setzung& setzung, const Feldwahl& felder, const Zellstil& stil)
{
    const Kurs* kurs = setzung.kurs();
    nimm(felder.lehrer, kurs ? kurs->angezeigterLehrer() : nullptr);
    nimm(felder.fach, kurs ? kurs->fach() : nullptr);
    nimm(felder.klasse, kurs ? kurs->angezeigteKlasse() : nullptr);
    nimm(felder.kopplung, kurs ? kurs->kopplung() : nullptr);
    nimm(felder.raum, setzung.raum());

    const bool gekoppelt = kurs && kurs->kopplung();
    const bool mehrere = kurs && (kurs->mehrAlsEinLehrer() || kurs->mehrAlsEineKlasse());
    fett_ = (gekoppelt && stil.gekoppelteFett) || (mehrere && stil.mehrereFett);
    unterstrichen_ = setzung.fixiert();
}

// A missing element takes its place with an empty text; an element without an abbreviation
// takes none.
void Zellinhalt::nimm(bool gewuenscht, const Element* element)
{
    if (!gewuenscht || (element && element->kuerzel().isNull()))
        return;
    // The index stops at 2: if all five are wanted and take a place, coupling and then room
    // overwrite the class.
    texte_[static_cast<std::size_t>(std::min(genommen_, 2))] = element ? element->kuerzel() : QString();
    ++genommen_;
}

QFont Zellinhalt::schrift(QFont grund) const
{
    grund.setBold(fett_);
    grund.setUnderline(unterstrichen_);
    return grund;
}
