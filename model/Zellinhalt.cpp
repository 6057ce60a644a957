/*
 * Collects the abbreviations wanted for a cell in a fixed order, teacher, subject, class,
 * coupling, room, and derives bold and underline from the course and the lesson. `schrift` later
 * applies both to a base font.
 */
#include "Zellinhalt.h"

#include "Einstellungen.h"
#include "Records.h"

#include <algorithm>

Zellinhalt::Zellinhalt(const Setzung& setzung, bool mitLe, bool mitFa, bool mitKl, bool mitKo, bool mitRa)
{
    const Kurs* kurs = setzung.kurs();
    nimm(mitLe, kurs ? kurs->angezeigterLehrer() : nullptr);
    nimm(mitFa, kurs ? kurs->fach() : nullptr);
    nimm(mitKl, kurs ? kurs->angezeigteKlasse() : nullptr);
    nimm(mitKo, kurs ? kurs->kopplung() : nullptr);
    nimm(mitRa, setzung.raum());

    const Einstellungen& e = Einstellungen::instanz();
    const bool gekoppelt = kurs && kurs->kopplung();
    const bool mehrere = kurs && (kurs->mehrAlsEinLehrer() || kurs->mehrAlsEineKlasse());
    fett_ = (gekoppelt && e.lies(praef::gekoppelteKurseFett)) ||
            (mehrere && e.lies(praef::kurseMitMehrerenFett));
    unterstrichen_ = setzung.fixiert();
}

// A missing element takes its place with an empty text; an element without an abbreviation
// takes none.
void Zellinhalt::nimm(bool gewuenscht, const Element* element)
{
    if (!gewuenscht || (element && element->kuerzel().isNull()))
        return;
    // From the third text on, each one overwrites the last place: with all five wanted and
    // abbreviated, teacher, subject and room remain. `genommen_` still counts them all.
    texte_[static_cast<std::size_t>(std::min(genommen_, 2))] = element ? element->kuerzel() : QString();
    ++genommen_;
}

QFont Zellinhalt::schrift(QFont grund) const
{
    grund.setBold(fett_);
    grund.setUnderline(unterstrichen_);
    return grund;
}
