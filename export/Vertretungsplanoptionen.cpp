#include "Vertretungsplanoptionen.h"

#include "Einstellungen.h"

Vertretungsseitenoptionen Vertretungsseitenoptionen::ausEinstellungen()
{
    const Einstellungen& e = Einstellungen::instanz();
    Vertretungsseitenoptionen o;
    o.schulName = e.text(QStringLiteral("schulName"));
    o.mitTagesordner = e.flag(QStringLiteral("HTMLvMitTagesordner"));
    o.gemeinsam = e.zahl(QStringLiteral("HTMLvGemeinsam"));
    o.mitCSS = e.flag(QStringLiteral("HTMLvMitCSS"));
    o.automatisch = e.flag(QStringLiteral("HTMLvAutomatisch"));
    o.millisekunden = e.zahl(QStringLiteral("HTMLvMillisekunden"));
    o.pixel = e.zahl(QStringLiteral("HTMLvPixel"));
    o.minuten = e.zahl(QStringLiteral("HTMLvMinuten"));
    o.leerzeilen = e.zahl(QStringLiteral("HTMLvLeerzeilen"));
    o.nurVertreteneStunden = e.flag(QStringLiteral("HTMLvNurVertreteneStunden"));
    return o;
}
