#pragma once

#include "ModelFwd.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRectF>
#include <QString>

class QPainter;

// Draws the small pictures of elements, courses and couplings for windows and prints. They are laid
// out with the origin at the lower left and y growing upwards; the drawing calls take such
// coordinates and turn them into Qt's, whose origin is at the upper left.
class Bildzeichner {
public:
    // Draws on `painter` into an area of the given height, its top edge at y = 0.
    Bildzeichner(QPainter& painter, double hoehe);

    void fuelle(const QRectF& rechteck, const QColor& farbe);
    // Line width 1, centred on the edge.
    void rahmen(const QRectF& rechteck, const QColor& farbe);
    // The circle inscribed in the square.
    void kreis(const QRectF& quadrat, const QColor& farbe, bool gefuellt);
    void linie(QPointF von, QPointF bis, const QColor& farbe);
    // Text whose line box has its lower-left corner at (x, y).
    void text(double x, double y, const QString& text, const QFont& schrift, const QColor& farbe);

    // A new picture of the size in points, filled with the colour.
    static QImage bild(QSize groesse, const QColor& grund);
    // The height of a text line in the school's plan font `schrift`: the school's `planHoehe` as a
    // whole number, or the font's own line height while the school has none worked out yet.
    static int planHoehe(const Schule* schule, const QFont& schrift);
    // The width of a value column of a plan cell, as a whole number (0 when the school has none).
    static int planWertBreite(const Schule* schule);
    // Drawn width of a text, cut to whole points.
    static int breite(const QString& text, const QFont& schrift);
    // The y (from the bottom) at which a line of the font stands in the middle of a cell of that
    // height, wholly inside it as long as the cell is at least a line high.
    static double mittigeZeile(int hoehe, const QFont& schrift);
    // The height a one-line cell needs for the font: its line and a point above and below.
    static int zeilenFeld(const QFont& schrift);

    // The standard colours of the pictures.
    static QColor gruen() { return QColor(0, 255, 0); }
    static QColor grau() { return QColor(128, 128, 128); }
    static QColor dunkelgrau() { return QColor(85, 85, 85); }
    static QColor rot() { return QColor(255, 0, 0); }
    static QColor magenta() { return QColor(255, 0, 255); }
    static QColor textFarbe() { return QColor(Qt::black); }
    // White and the light grey of a selected header, both translucent.
    static QColor weissDurchscheinend() { return QColor(255, 255, 255, 153); }
    static QColor kopfGrund() { return QColor(212, 212, 212, 153); }

private:
    QRectF gewendet(const QRectF& r) const;

    QPainter& painter_;
    double hoehe_;
};
