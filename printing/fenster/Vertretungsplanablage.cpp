/*
 * Maps a configuration number and a setting key to one stored preference and copies whole
 * configurations between the preferences and a plain value object. Reading, writing and the print
 * choice share the same number-to-slot rule, so they agree on which configuration is meant.
 */
#include "Vertretungsplanablage.h"

#include "Druckpraeferenzen.h"
#include "Einstellungen.h"

#include <algorithm>

namespace {

using S = vplan::Schluessel;

std::size_t index(int nr)
{
    // Numbers start at 1, slots at 0; a number out of range takes the nearest slot: 0 gives slot
    // 0, 7 gives slot 3.
    return static_cast<std::size_t>(std::clamp(nr, 1, 4) - 1);
}

const ZahlSchluessel& schluessel(int s, int nr)
{
    return praef::vPlan[static_cast<std::size_t>(s)][index(nr)];
}

} // namespace

Vertretungsplaneinstellung Vertretungsplanablage::lies(int nr)
{
    const Einstellungen& e = Einstellungen::instanz();
    Vertretungsplaneinstellung k;
    k.nr = nr;
    for (int s = 0; s < S::anzahl; ++s)
        k.werte[static_cast<std::size_t>(s)] = e.lies(schluessel(s, nr));
    return k;
}

bool Vertretungsplanablage::speichere(const Vertretungsplaneinstellung& k)
{
    Einstellungen& e = Einstellungen::instanz();
    for (int s = 0; s < S::anzahl; ++s)
        e.setze(schluessel(s, k.nr), k.werte[static_cast<std::size_t>(s)]);
    return e.sichern();
}

bool Vertretungsplanablage::gewaehlt(int nr)
{
    return Einstellungen::instanz().lies(wahl(nr));
}

const FlagSchluessel& Vertretungsplanablage::wahl(int nr)
{
    return praef::druckVPln[index(nr)];
}
