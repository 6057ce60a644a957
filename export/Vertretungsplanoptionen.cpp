/*
 * Takes a one-time copy of the stored preferences, one read per member, so a later change of the
 * settings does not reach a value already handed over. `vertretungsseitentabelle` lists the same
 * pairs of preference and member.
 */
#include "Vertretungsplanoptionen.h"

#include "Einstellungen.h"

Vertretungsseitenoptionen Vertretungsseitenoptionen::ausEinstellungen()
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
