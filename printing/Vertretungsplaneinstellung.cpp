#include "Vertretungsplaneinstellung.h"

#include "Einstellungen.h"

#include <algorithm>

namespace {

std::size_t index(int nr)
{
    return static_cast<std::size_t>(std::clamp(nr, 1, 4) - 1);
}

} // namespace

const ZahlSchluessel& Vertretungsplaneinstellung::schluessel(S s, int nr)
{
    return praef::vPlan[s][index(nr)];
}

Vertretungsplaneinstellung Vertretungsplaneinstellung::lies(int nr)
{
    const Einstellungen& e = Einstellungen::instanz();
    Vertretungsplaneinstellung k;
    k.nr = nr;
    for (int s = 0; s < S::anzahl; ++s)
        k.werte[static_cast<std::size_t>(s)] = e.lies(schluessel(static_cast<S>(s), nr));
    return k;
}

bool Vertretungsplaneinstellung::speichere() const
{
    Einstellungen& e = Einstellungen::instanz();
    for (int s = 0; s < S::anzahl; ++s)
        e.setze(schluessel(static_cast<S>(s), nr), werte[static_cast<std::size_t>(s)]);
    return e.sichern();
}

bool Vertretungsplaneinstellung::gewaehlt(int nr)
{
    return Einstellungen::instanz().lies(praef::druckVPln[index(nr)]);
}

bool Vertretungsplaneinstellung::waehle(int nr, bool an)
{
    return Einstellungen::instanz().speichere(praef::druckVPln[index(nr)], an);
}

bool Vertretungsplaneinstellung::mischenErlaubt(bool vp, bool er, int vpMatrix, int erMatrix)
{
    return vp && er && vpMatrix == erMatrix && vpMatrix != 2;
}
