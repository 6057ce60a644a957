/*
 * Copies the stored preferences into a plain options value, so later changes to the preferences do
 * not affect a run that already has its copy.
 */
#include "Planseitenoptionen.h"

#include "Einstellungen.h"

Planseitenoptionen Planseitenoptionen::ausEinstellungen()
{
    const Einstellungen& e = Einstellungen::instanz();
    Planseitenoptionen o;
    o.schulName = e.lies(praef::schulName);
    o.planStdProTag = e.lies(praef::planStdProTag);
    o.mitCSS = e.lies(praef::htmlCSS);
    o.mitSperrungen = e.lies(praef::htmlMitSperrungen);
    o.mitInfos = e.lies(praef::htmlMitInfos);
    o.mitTeam = e.lies(praef::htmlMitTeam);
    o.codierung = e.lies(praef::htmlExportCodierung);
    return o;
}
