#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QString>

class QPainter;
class QRectF;

// Text as paper shows it: one font laid out unhinted at a printer's resolution, whatever the
// device, and measured the same way. A print measures its texts with it when it takes its
// snapshot and draws them with it on the printer, the preview or a PDF, so that a text the
// measure says fits is whole on paper. Lengths are points on a painter whose unit is one point.
class Papiermass {
public:
    // Dots per inch the text is laid out at: a glyph's advance is then exact to a 1/1200 inch.
    static constexpr double aufloesung = 1200;

    // The font's point size is its size on paper before the print's factor.
    explicit Papiermass(const QFont& schrift);

    // The width of the text as one line (of a huge text, at least the widest page's).
    double breite(const QString& text) const;
    // The text cut at its end to fit `breite`, with "…"; empty where not even "…" fits.
    QString gekuerzt(const QString& text, double breite) const;
    double zeilenabstand() const;
    // The text in its rectangle (Qt's alignment and text flags) with this font and the painter's
    // pen; the painter's own font is left as it was.
    void zeichne(QPainter& painter, const QRectF& rahmen, int flags, const QString& text) const;

private:
    QFont schrift_;
    QFontMetricsF masse_;
    // The font sized for the device last drawn on: a page draws many texts on one device.
    mutable QFont geraetSchrift_;
    mutable double geraetDpi_ = 0;
};
