#include "Kombidruck.h"

#include "Druckmaler.h"

#include <algorithm>


QString Kombidruck::kurszeile(const QString& lehrer, const QString& fach, const Kombioptionen& o)
{
    const bool le = o.mitLe && !lehrer.isEmpty(), fa = o.mitFa && !fach.isEmpty();
    if (le && fa)
        return lehrer + QLatin1Char(' ') + fach;
    return le ? lehrer : fa ? fach : QStringLiteral("-");
}

Kombidruck::Kombidruck(Druckgrundlage grundlage, Kombioptionen optionen, Masse masse, Raster raster)
    : Druck(std::move(grundlage), Druckkopf{Druckkopf::Variante::nachOptionen, optionen.mitDatum, optionen.mitSeite}),
      optionen_(optionen), masse_(masse), raster_(std::move(raster))
{
}

std::vector<int> Kombidruck::konfliktZeilen() const
{
    std::vector<int> z;
    if (!optionen_.mitKonfl)
        return z;
    for (int r = 0; r < static_cast<int>(raster_.konflikte.size()); ++r)
        if (!raster_.konflikte[static_cast<std::size_t>(r)].isEmpty())
            z.push_back(r);
    return z;
}

int Kombidruck::planeSeiten(const Seitenmass& mass)
{
    seitenplan_.clear();
    if (raster_.leer)
        return 1;
    lage_ = Spaltenlage(breiten(), mass.nutzbareBreite());
    const int start = static_cast<int>(mass.obenPunkte() / mass.zeilenHoehe + 3);
    const int L = mass.zeilenProSeite();
    int line = start;
    seitenplan_.push_back({});
    // Grid rows, whole, at least one a page.
    for (int r = 0; r < raster_.zeilen; ++r) {
        Seite& s = seitenplan_.back();
        if (s.bisZeile >= s.vonZeile && line + zeilenHoehe() > L) {
            seitenplan_.push_back({r, r - 1});
            line = start;
        }
        if (seitenplan_.back().bisZeile < seitenplan_.back().vonZeile)
            seitenplan_.back().vonZeile = r;
        seitenplan_.back().bisZeile = r;
        line += zeilenHoehe();
    }
    // The list: a blank line and its title, then per row a blank line and its conflicts; on a new
    // page the title again. A row's conflicts stay together, at least one row a page.
    const std::vector<int> zeilen = konfliktZeilen();
    bool offen = false;
    for (int i = 0; i < static_cast<int>(zeilen.size()); ++i) {
        const int n = 1 + static_cast<int>(raster_.konflikte[static_cast<std::size_t>(zeilen[static_cast<std::size_t>(i)])].size());
        if (!offen) {
            if (line + 2 + n > L && line > start) {
                seitenplan_.push_back({0, -1});
                line = start;
            }
            line += (line > start ? 1 : 0) + 1;
            seitenplan_.back().vonKonflikt = i;
            offen = true;
        } else if (line + n > L) {
            seitenplan_.push_back({0, -1, i, i - 1});
            line = start + 1;
        }
        seitenplan_.back().bisKonflikt = i;
        line += n;
    }
    return static_cast<int>(seitenplan_.size());
}

std::vector<double> Kombidruck::breiten() const
{
    std::vector<double> b{4 * masse_.nummer};
    b.resize(static_cast<std::size_t>(std::max(0, raster_.spalten)) + 1, masse_.zellenBreite);
    return b;
}

double Kombidruck::breiteFuer(double)
{
    return Spaltenlage::ganz(breiten());
}

double Kombidruck::zeichneRaster(Druckmaler& maler, const Seite& s) const
{
    using A = Druckmaler::Ausrichtung;
    const Seitenmass& m = maler.mass();
    const double L = m.zeilenHoehe, x0 = m.x0(), w = masse_.nummer, hoehe = masse_.zeilenProZelle * L;
    double y = m.zeile(3);
    for (int r = s.vonZeile; r <= s.bisZeile; ++r, y += zeilenHoehe() * L) {
        maler.zeile(x0, y, QStringLiteral("%1:").arg(r + 1));
        maler.rahmen(QRectF(x0 + 2 * w, y, 2 * w, hoehe));
        maler.text(QRectF(x0 + 2 * w, y, 2 * w, L),
                   QString::number(raster_.konflikte[static_cast<std::size_t>(r)].size()), A::zentriert);
        for (int sp = 0; sp < raster_.spalten; ++sp) {
            const Spaltenlage::Platz& p = lage_.platz(static_cast<std::size_t>(sp) + 1);
            const double x = x0 + p.x, oben = y + p.zeile * hoehe;
            maler.rahmen(QRectF(x, oben, p.breite, hoehe));
            const Zelle& z = raster_.zellen[static_cast<std::size_t>(r * raster_.spalten + sp)];
            maler.text(QRectF(x, oben, p.breite, L), z.kopplung, A::zentriert);
            for (int n = 0; n < static_cast<int>(z.kurse.size()); ++n)
                maler.text(QRectF(x, oben + (n + 1) * L, p.breite, L), z.kurse[n], A::zentriert);
        }
    }
    return s.bisZeile >= s.vonZeile ? y + L : y;
}

void Kombidruck::zeichneKonflikte(Druckmaler& maler, const Seite& s, double y) const
{
    const Seitenmass& m = maler.mass();
    const double L = m.zeilenHoehe;
    const std::vector<int> zeilen = konfliktZeilen();
    maler.zeile(m.x0(), y, QStringLiteral("Konflikte bei der Kopplungsparallelisierung"));
    y += L;
    for (int i = s.vonKonflikt; i <= s.bisKonflikt; ++i) {
        const int r = zeilen[static_cast<std::size_t>(i)];
        y += L;
        maler.zeile(m.x0(), y, QStringLiteral("Zeile %1:").arg(r + 1));
        for (const QString& k : raster_.konflikte[static_cast<std::size_t>(r)]) {
            maler.zeile(m.x0() + masse_.einzug, y, k);
            y += L;
        }
    }
}

void Kombidruck::zeichneSeite(Druckmaler& maler, int seite) const
{
    const Seitenmass& m = maler.mass();
    if (raster_.leer) {
        maler.zeile(m.x0(), m.zeile(0), QStringLiteral("Es wurde noch keine Kopplungsparallelisierung durchgeführt."));
        return;
    }
    maler.kopf(seite);
    if (seite < 1 || seite > static_cast<int>(seitenplan_.size()))
        return;
    const Seite& s = seitenplan_[static_cast<std::size_t>(seite - 1)];
    const double y = zeichneRaster(maler, s);
    if (s.bisKonflikt >= s.vonKonflikt)
        zeichneKonflikte(maler, s, y);
}
