#include "Planseitenoptionen.h"

#include "Einstellungen.h"

Planseitenoptionen Planseitenoptionen::ausEinstellungen()
{
    const Einstellungen& e = Einstellungen::instanz();
    Planseitenoptionen o;
    o.schulName = e.text(QStringLiteral("schulName"));
    o.planStdProTag = e.zahl(QStringLiteral("planStdProTag"));
    o.mitCSS = e.flag(QStringLiteral("htmlCSS"));
    o.mitSperrungen = e.flag(QStringLiteral("htmlMitSperrungen"));
    o.mitInfos = e.flag(QStringLiteral("htmlMitInfos"));
    o.mitTeam = e.flag(QStringLiteral("htmlMitTeam"));
    o.codierung = e.zahl(QStringLiteral("htmlExportCodierung"));
    return o;
}
