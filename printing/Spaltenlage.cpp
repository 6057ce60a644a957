/*
 * Places columns from left to right in one pass, breaking onto a new line at the page's edge.
 */
#include "Spaltenlage.h"

#include "Textmass.h"

#include <QString>

#include <algorithm>
#include <numeric>

Spaltenlage::Spaltenlage(const std::vector<double>& breiten, double verfuegbar)
{
    int zeile = 0;
    double x = 0;
    for (const double b : breiten) {
        if (x > 0 && x + b > verfuegbar) {
            ++zeile;
            x = 0;
        }
        const double breite = std::max(0.0, std::min(b, verfuegbar));
        plaetze_.push_back({zeile, x, breite});
        x += breite;
        breite_ = std::max(breite_, x);
    }
    // Without columns this is still 1, so callers can divide by it.
    zeilen_ = zeile + 1;
}

double Spaltenlage::ganz(const std::vector<double>& breiten)
{
    return std::accumulate(breiten.begin(), breiten.end(), 0.0);
}

double Spaltenlage::breitesterName(const Textmass& mass)
{
    return mass.breite(QString(40, QLatin1Char('n')));
}

double Spaltenlage::abstand(const Textmass& mass)
{
    // A blank's width alone still lets the glyphs' own bearings touch: a little more.
    return std::max(5.0, mass.breite(QStringLiteral(" ")) + 2);
}
