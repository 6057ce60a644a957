/*
 * Calculates new frames for a group of windows without moving any window. The three public
 * arrangements differ only in the `Gitter` they hand to `lege`, which places the frames; the two
 * grids take their measure from the first frame present. The result is as long as the input, with
 * empty places kept empty.
 */
#include "Kachelung.h"

#include <algorithm>

Kachelung::Rahmen Kachelung::raster(const QRect& bereich, const Rahmen& rahmen, double titelleiste)
{
    const std::optional<QRect> f = erster(rahmen);
    if (!f)
        return Rahmen(rahmen.size());
    return lege(bereich, rahmen,
                {anzahl(bereich.width(), f->width()), anzahl(bereich.height(), f->height()), f->height(),
                 versatz(titelleiste), f->size()});
}

Kachelung::Rahmen Kachelung::deputatRaster(const QRect& bereich, const Rahmen& rahmen, double titelleiste)
{
    const std::optional<QRect> f = erster(rahmen);
    if (!f)
        return Rahmen(rahmen.size());
    return lege(bereich, rahmen,
                {anzahl(bereich.width(), f->width()), anzahl(bereich.height(), deputatZeilenabstand),
                 deputatZeilenabstand, versatz(titelleiste)});
}

Kachelung::Rahmen Kachelung::kaskade(const QRect& bereich, const Rahmen& rahmen, double titelleiste)
{
    // One place per pass: every further window starts a new pass.
    return lege(bereich, rahmen, {1, 1, 0, versatz(titelleiste)});
}

Kachelung::Rahmen Kachelung::lege(const QRect& bereich, const Rahmen& rahmen, const Gitter& gitter)
{
    Rahmen neu(rahmen.size());
    // Example: an area of 1000 by 800, windows of 400 by 300 and a title bar of 28 give 2 columns,
    // 2 rows and a shift of 30. In `raster`, index 5 then falls in column 1, row 0 of the second
    // pass, 430 right of and 30 below the corner.
    const int proDurchgang = gitter.spalten * gitter.zeilen;
    for (std::size_t i = 0; i < rahmen.size(); ++i) {
        if (!rahmen[i])
            continue;
        const int n = static_cast<int>(i);
        const int spalte = n % gitter.spalten;
        const int zeile = (n / gitter.spalten) % gitter.zeilen;
        const int d = (n / proDurchgang) * gitter.versatz;
        const QSize groesse = gitter.einheitsgroesse.value_or(rahmen[i]->size());
        neu[i] = QRect(QPoint(bereich.left() + spalte * groesse.width() + d,
                              bereich.top() + zeile * gitter.zeilenabstand + d),
                       groesse);
    }
    return neu;
}

std::optional<QRect> Kachelung::erster(const Rahmen& rahmen)
{
    const auto f = std::find_if(rahmen.begin(), rahmen.end(), [](const auto& r) { return r.has_value(); });
    return f == rahmen.end() ? std::nullopt : *f;
}

int Kachelung::anzahl(int laenge, int schritt)
{
    // A step of 0 must not divide, and 1000 / 1200 = 0 is raised to 1, since `lege` divides by the
    // result.
    return schritt > 0 ? std::max(1, laenge / schritt) : 1;
}

int Kachelung::versatz(double titelleiste)
{
    // Each pass adds the whole title bar and 2 points, cut to whole points.
    return static_cast<int>(titelleiste + 2.0);
}
