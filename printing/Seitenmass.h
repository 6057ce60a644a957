#pragma once

#include <QRectF>

// The geometry of one printed page in the print's own units (points before the frame's factor):
// the printable rectangle in the painter's coordinates, the school's margins in centimetres and
// the height of one line. A margin is a length on paper, so in the print's units it grows as the
// factor shrinks. Lines are counted from the top margin; every capacity derived here is at least
// 1, so that pagination always moves on.
struct Seitenmass {
    // The factor the school's margins have always been printed with (not 72 / 2.54).
    static constexpr double punkteProZentimeter = 28.57;

    QRectF druckbereich;
    double linkerRand = 0; // cm on paper
    double obererRand = 0; // cm on paper
    double zeilenHoehe = 12;
    // Paper points per unit of the print; above 0.
    double faktor = 1;

    double linksPunkte() const { return linkerRand * punkteProZentimeter / faktor; }
    double obenPunkte() const { return obererRand * punkteProZentimeter / faktor; }
    double x0() const { return druckbereich.x() + linksPunkte(); }
    double y0() const { return druckbereich.y() + obenPunkte(); }
    // The top of line n.
    double zeile(int n) const { return y0() + n * zeilenHoehe; }
    double nutzbareBreite() const { return druckbereich.width() - linksPunkte(); }
    // Whole lines below the top margin; at least 1.
    int zeilenProSeite() const;
    // How many pieces of size `teil` fit into `verfuegbar`; at least 1.
    static int passen(double verfuegbar, double teil);
};
