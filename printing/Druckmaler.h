#pragma once

#include "Druckgrundlage.h"
#include "Druckkopf.h"
#include "Papiermass.h"
#include "Seitenmass.h"

#include <QColor>
#include <QRectF>
#include <QString>

class QPainter;
struct Druckzelle;

// What a print draws a page with: the print font (plain and bold) fitted to the device, texts in
// rectangles, outlines, fills, plan cells through the one cell painter, and the page head.
// Coordinates are points; x0/y0 and the lines come from the page's measure. A text never runs
// past its rectangle: one that does not fit is cut with "…" (only a right-aligned number of the
// lists may reach left of its column), and a paragraph wraps inside its rectangle.
class Druckmaler {
public:
    // `rechts` ends 3 points inside its rectangle, `buendig` at its right edge (the list prints).
    enum class Ausrichtung { links, zentriert, rechts, buendig };
    enum class Schnitt { normal, fett, kursiv, fettKursiv };
    static Schnitt schnitt(bool fett, bool kursiv);

    Druckmaler(QPainter& painter, const Druckgrundlage& grundlage, const Seitenmass& mass, const Druckkopf& kopf);

    const Seitenmass& mass() const { return mass_; }
    QPainter& painter() { return painter_; }

    // Lines 0 and 1 of the page head; the remark, where given, on line `bemerkungsZeile`.
    void kopf(int seite, const QString& bemerkung = {}, int bemerkungsZeile = 2);
    // One line of text from (x, y).
    void zeile(double x, double y, const QString& text, Schnitt schnitt = Schnitt::normal);
    // Right-aligned text ends 3 points inside its rectangle.
    void text(const QRectF& rahmen, const QString& text, Ausrichtung ausrichtung, bool fett = false,
              const QColor& farbe = Qt::black);
    void text(const QRectF& rahmen, const QString& text, Ausrichtung ausrichtung, Schnitt schnitt,
              const QColor& farbe = Qt::black);
    // The width of the text as drawn on paper, in points.
    double breite(const QString& text, bool fett = false) const;
    // No line of a print is thinner than this: a thinner one does not print.
    static constexpr double duennsteLinie = 1.0;

    // A rule of the given height (an outlined, flat rectangle).
    void linie(double x, double y, double breite, double hoehe = 0.2);
    void rahmen(const QRectF& rahmen);
    // A fill thinner than the thinnest line grows to it about its middle.
    void fuelle(const QRectF& rahmen, const QColor& farbe);
    void zelle(const QRectF& rahmen, const Druckzelle& zelle);

private:
    QPainter& painter_;
    const Druckgrundlage& grundlage_;
    const Seitenmass& mass_;
    const Druckkopf& kopf_;
    Papiermass schrift_;
    Papiermass fett_;
    Papiermass kursiv_;
    Papiermass fettKursiv_;
    const Papiermass& schrift(Schnitt schnitt) const;
};
