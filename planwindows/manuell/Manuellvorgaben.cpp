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
    v.art = einstellungen.lies(praef::planManuellArt);
    v.symbol = einstellungen.lies(praef::werkzeugDarstellung) != 0;
    v.raumAnzeigen = einstellungen.lies(praef::raumAnzeigen);
    v.untereinander = einstellungen.lies(praef::planUntereinander);
    v.gekoppelteFett = einstellungen.lies(praef::gekoppelteKurseFett);
    v.mehrereFett = einstellungen.lies(praef::kurseMitMehrerenFett);
    v.planBreite = schule.planBreite();
    v.planHoehe = schule.planHoehe();
    v.tage = schule.maximaleTage();
    v.stunden = einstellungen.lies(praef::planStdProTag);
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
