/*
 * Puts the case's argument into in-memory preferences first, then has the rules re-read, then
 * builds the matching Planstand.
 */
#include "Versionsschalter.h"

#include "GrosseSchule.h"

#include "Einstellungen.h"

Planstand modus(const benchmark::State& state)
{
    Einstellungen::verwendeDatei(QString());
    Einstellungen::instanz().setze(praef::aktionenGleichzeitig, state.range(0) != 0);
    GrosseSchule::instanz().regelnAusEinstellungen();
    return Planstand::von(GrosseSchule::instanz().schule(), state.range(0) != 0);
}
