#include "Vertretungsplaneinstellung.h"

#include "Einstellungen.h"

QString Vertretungsplaneinstellung::schluessel(S s, int nr)
{
    return QLatin1String(Vertretungsplanschluessel::alle[s]) + QString::number(nr);
}

Vertretungsplaneinstellung Vertretungsplaneinstellung::lies(int nr)
{
    const Einstellungen& e = Einstellungen::instanz();
    Vertretungsplaneinstellung k;
    k.nr = nr;
    for (int s = 0; s < S::anzahl; ++s)
        k.werte[s] = e.zahl(schluessel(static_cast<S>(s), nr));
    return k;
}

bool Vertretungsplaneinstellung::speichere() const
{
    Einstellungen& e = Einstellungen::instanz();
    for (int s = 0; s < S::anzahl; ++s)
        e.setzeWert(schluessel(static_cast<S>(s), nr), werte[s]);
    return e.sichern();
}

bool Vertretungsplaneinstellung::gewaehlt(int nr)
{
    return Einstellungen::instanz().flag(QLatin1String(Vertretungsplanschluessel::gewaehlt) + QString::number(nr));
}

bool Vertretungsplaneinstellung::waehle(int nr, bool an)
{
    return Einstellungen::instanz().speichere(QLatin1String(Vertretungsplanschluessel::gewaehlt) + QString::number(nr), an);
}

bool Vertretungsplaneinstellung::mischenErlaubt(bool vp, bool er, int vpMatrix, int erMatrix)
{
    return vp && er && vpMatrix == erMatrix && vpMatrix != 2;
}
