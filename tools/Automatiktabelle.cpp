/*
 * Changes a slot-order table by copying its entries, altering one or two and writing the copy back
 * inside one action. Arguments are checked before the action opens, so a refused edit opens none.
 */
#include "Automatiktabelle.h"

#include "Automatik.h"
#include "Context.h"

#include <utility>

namespace {

bool imRaster(int i)
{
    return i >= 0 && i < zelle::anzahl;
}

} // namespace

bool Automatiktabelle::tausche(store::Context& context, Automatik& tabelle, int von, int nach)
{
    if (von == nach || !imRaster(von) || !imRaster(nach))
        return false;
    auto e = tabelle.eintraege();
    std::swap(e[static_cast<std::size_t>(von)], e[static_cast<std::size_t>(nach)]);
    store::Context::Action a(context, QStringLiteral("Automatiktabelle ändern"));
    tabelle.setzeEintraege(e);
    return true;
}

bool Automatiktabelle::schalteVerbindung(store::Context& context, Automatik& tabelle, int zelle, bool oben)
{
    // The upper edge belongs to the cell one row of seven days up: for cell 10 that is entry 3.
    const int ziel = oben ? zelle - zelle::tage : zelle;
    // The lower edge of period 16 leads nowhere; the upper edge of period 1 has nothing above.
    if (!imRaster(zelle) || !imRaster(ziel) || zelle::stunde(ziel) == zelle::stunden)
        return false;
    auto e = tabelle.eintraege();
    // The sign holds the link and the magnitude the rank, so negating leaves the rank alone.
    e[static_cast<std::size_t>(ziel)] = -e[static_cast<std::size_t>(ziel)];
    store::Context::Action a(context, QStringLiteral("Automatiktabelle ändern"));
    tabelle.setzeEintraege(e);
    return true;
}
