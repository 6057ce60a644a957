#include "Exportoptionen.h"

#include "Einstellungen.h"
#include "Exportpraeferenzen.h"
#include "Stilvorlage.h"

namespace exportoptionen {

Planseitenoptionen planseiten()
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

Vertretungsseitenoptionen vertretungsseiten()
{
    const Einstellungen& e = Einstellungen::instanz();
    Vertretungsseitenoptionen o;
    o.schulName = e.lies(praef::schulName);
    o.mitTagesordner = e.lies(praef::HTMLvMitTagesordner);
    o.gemeinsam = e.lies(praef::HTMLvGemeinsam);
    o.mitCSS = e.lies(praef::HTMLvMitCSS);
    o.automatisch = e.lies(praef::HTMLvAutomatisch);
    o.millisekunden = e.lies(praef::HTMLvMillisekunden);
    o.pixel = e.lies(praef::HTMLvPixel);
    o.minuten = e.lies(praef::HTMLvMinuten);
    o.leerzeilen = e.lies(praef::HTMLvLeerzeilen);
    o.nurVertreteneStunden = e.lies(praef::HTMLvNurVertreteneStunden);
    return o;
}

QStringList farben()
{
    QStringList gespeichert;
    for (const TextSchluessel& s : praef::htmlFarben)
        gespeichert << Einstellungen::instanz().lies(s);
    return Stilvorlage::farben(gespeichert);
}

} // namespace exportoptionen
