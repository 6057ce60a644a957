#include "Manuellvorgaben.h"

#include "Einstellungen.h"
#include "Rastergrenzen.h"
#include "Schule.h"

#include <algorithm>
#include <cmath>

namespace {

double zelle(double wert)
{
    return std::isfinite(wert) ? std::clamp(wert, 0.0, Manuellvorgaben::groessteZelle) : 0.0;
}

} // namespace

Manuellvorgaben Manuellvorgaben::lies(const Schule& schule, const Einstellungen& einstellungen)
{
    Manuellvorgaben v;
    v.art = einstellungen.zahl(QStringLiteral("planManuellArt"));
    v.symbol = einstellungen.zahl(QStringLiteral("werkzeugDarstellung")) != 0;
    v.raumAnzeigen = einstellungen.flag(QStringLiteral("raumAnzeigen"));
    v.untereinander = einstellungen.flag(QStringLiteral("planUntereinander"));
    v.gekoppelteFett = einstellungen.flag(QStringLiteral("gekoppelteKurseFett"));
    v.mehrereFett = einstellungen.flag(QStringLiteral("kurseMitMehrerenFett"));
    v.planBreite = schule.planBreite();
    v.planHoehe = schule.planHoehe();
    v.tage = schule.maximaleTage();
    v.stunden = einstellungen.zahl(QStringLiteral("planStdProTag"));
    return begrenzt(v);
}

Manuellvorgaben Manuellvorgaben::begrenzt(Manuellvorgaben roh)
{
    roh.art = roh.art == 0 || roh.art == 1 ? roh.art : 2;
    roh.planBreite = zelle(roh.planBreite);
    roh.planHoehe = zelle(roh.planHoehe);
    roh.tage = rastergrenzen::tage(roh.tage);
    roh.stunden = rastergrenzen::stunden(roh.stunden);
    return roh;
}
