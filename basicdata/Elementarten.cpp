/*
 * Holds the table of element kinds and translates between list row, kind code and the school's
 * record sets. Everything else here goes through that one table, so labels, rows and kinds stay in
 * step.
 */
#include "Elementarten.h"

#include "Records.h"

namespace elementarten {

const std::vector<Elementart>& alle()
{
    // Built on the first call and kept until the program ends, so references into it stay valid.
    // zurZeile indexes by position, so each entry's row number must equal its place: the entry for
    // row 3 has to be the fourth.
    static const std::vector<Elementart> arten = {
        {0, Element::LehrerArt, QStringLiteral("Lehrer"), QStringLiteral("Neuer Lehrer"), QStringLiteral("Lehrer löschen"), QStringLiteral("Lehrerinfo ändern")},
        {1, Element::KlasseArt, QStringLiteral("Klassen"), QStringLiteral("Neue Klasse"), QStringLiteral("Klasse löschen"), QStringLiteral("Klasseninfo ändern")},
        {2, Element::KopplungArt, QStringLiteral("Kopplungen"), QStringLiteral("Neue Kopplung"),
         QStringLiteral("Kopplung löschen"), QStringLiteral("Kopplungsinfo ändern")},
        {3, Element::FachArt, QStringLiteral("Fächer"), QStringLiteral("Neues Fach"), QStringLiteral("Fach löschen"), QStringLiteral("Fachinfo ändern")},
        {4, Element::RaumArt, QStringLiteral("Räume"), QStringLiteral("Neuer Raum"), QStringLiteral("Raum löschen"), QStringLiteral("Rauminfo ändern")},
        {5, Element::AndereArt, QStringLiteral("UV-Tabellen"), QStringLiteral("Neue UV-Tabelle"),
         QStringLiteral("UV-Tabelle löschen"), QStringLiteral("UV-Info ändern")},
    };
    return arten;
}

const Elementart& zurZeile(int zeile)
{
    const auto& arten = alle();
    // The range is tested before the cast, since a negative row would turn into a huge index. Both
    // -1 and 6 give the teachers' entry.
    return zeile >= 0 && zeile < static_cast<int>(arten.size()) ? arten[static_cast<std::size_t>(zeile)] : arten[0];
}

int zeileVon(const Element& element)
{
    for (const Elementart& a : alle())
        if (a.art == element.art())
            return a.zeile;
    return 0;
}

std::vector<Element*> elemente(const Schule& schule, int zeile)
{
    // A row out of range lists the teachers, through the fallback in zurZeile. A further kind
    // needs its own case here, or it would list the UV tables.
    switch (zurZeile(zeile).art) {
    case Element::LehrerArt: return alsElemente(schule.lehrer());
    case Element::KlasseArt: return alsElemente(schule.klassen());
    case Element::KopplungArt: return alsElemente(schule.kopplungen());
    case Element::FachArt: return alsElemente(schule.faecher());
    case Element::RaumArt: return alsElemente(schule.raeume());
    default: return alsElemente(schule.uvs());
    }
}

} // namespace elementarten
