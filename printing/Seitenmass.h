#pragma once

#include <QRectF>

// The geometry of one printed page, in points: the printable rectangle in the painter's
// coordinates, the school's margins in centimetres and the height of one line. Lines are counted
// from the top margin; every capacity derived here is at least 1, so that pagination always moves on.
struct Seitenmass {
    // The factor the school's margins have always been printed with (not 72 / 2.54).
    static constexpr double punkteProZentimeter = 28.57;

    QRectF druckbereich;
    double linkerRand = 0; // cm
    double obererRand = 0; // cm
    double zeilenHoehe = 12;

    double x0() const { return druckbereich.x() + linkerRand * punkteProZentimeter; }
    double y0() const { return druckbereich.y() + obererRand * punkteProZentimeter; }
    // The top of line n.
    double zeile(int n) const { return y0() + n * zeilenHoehe; }
    double nutzbareBreite() const { return druckbereich.width() - linkerRand * punkteProZentimeter; }
    double obenPunkte() const { return obererRand * punkteProZentimeter; }
    // Whole lines below the top margin; at least 1.
    int zeilenProSeite() const;
    // How many pieces of size `teil` fit into `verfuegbar`; at least 1.
    static int passen(double verfuegbar, double teil);
};
