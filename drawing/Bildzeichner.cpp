/*
 * Draws areas, frames, circles, lines and text in coordinates whose y runs upwards from the lower
 * edge, and turns them into the downward ones of QPainter with the height given at construction.
 * The painter is borrowed, so it must outlive the object. Methods that change pen, brush, font or
 * hints restore the painter's state afterwards. The static functions supply an empty picture and
 * the measures callers need for placing text.
 */
#include "Bildzeichner.h"

#include "Records.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

Bildzeichner::Bildzeichner(QPainter& painter, double hoehe)
    : painter_(painter)
    , hoehe_(hoehe)
{
}

QRectF Bildzeichner::gewendet(const QRectF& r) const
{
    // The upper edge in painter coordinates is wanted, hence the height is subtracted too: in a
    // picture 100 high, y 10 and height 20 give 70.
    return QRectF(r.x(), hoehe_ - r.y() - r.height(), r.width(), r.height());
}

void Bildzeichner::fuelle(const QRectF& rechteck, const QColor& farbe)
{
    painter_.fillRect(gewendet(rechteck), farbe);
}

void Bildzeichner::rahmen(const QRectF& rechteck, const QColor& farbe)
{
    painter_.save();
    painter_.setRenderHint(QPainter::Antialiasing);
    painter_.setPen(QPen(farbe, 1.0));
    painter_.setBrush(Qt::NoBrush);
    painter_.drawRect(gewendet(rechteck));
    painter_.restore();
}

void Bildzeichner::kreis(const QRectF& quadrat, const QColor& farbe, bool gefuellt)
{
    painter_.save();
    painter_.setRenderHint(QPainter::Antialiasing);
    if (gefuellt) {
        // Without a pen the disc fills just its square; an outline would add half a line width all
        // round.
        painter_.setPen(Qt::NoPen);
        painter_.setBrush(farbe);
    } else {
        painter_.setPen(QPen(farbe, 1.0));
        painter_.setBrush(Qt::NoBrush);
    }
    painter_.drawEllipse(gewendet(quadrat));
    painter_.restore();
}

void Bildzeichner::linie(QPointF von, QPointF bis, const QColor& farbe)
{
    painter_.save();
    painter_.setPen(QPen(farbe, 1.0));
    painter_.drawLine(QPointF(von.x(), hoehe_ - von.y()), QPointF(bis.x(), hoehe_ - bis.y()));
    painter_.restore();
}

void Bildzeichner::text(double x, double y, const QString& text, const QFont& schrift, const QColor& farbe)
{
    const QFontMetricsF masse(schrift);
    painter_.save();
    painter_.setFont(schrift);
    painter_.setPen(farbe);
    // y is the lower edge of the text line, but drawText expects the baseline. With a picture
    // height of 100, y 10, line height 15 and ascent 12 the baseline lies at 100 - 10 - 15 + 12 =
    // 87.
    painter_.drawText(QPointF(x, hoehe_ - y - masse.height() + masse.ascent()), text);
    painter_.restore();
}

QImage Bildzeichner::bild(QSize groesse, const QColor& grund)
{
    // Negative sides become 0, so an impossible size gives an empty picture.
    QImage b(groesse.expandedTo(QSize(0, 0)), QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, and a translucent ground would blend with them if they
    // were not cleared first.
    b.fill(Qt::transparent);
    QPainter p(&b);
    p.fillRect(b.rect(), grund);
    return b;
}

namespace {
// A measure read from the document, as a whole number of points; damaged values give 0.
int punkte(double wert)
{
    // The range is checked before the cast because converting NaN or a number too large for int is
    // undefined. The fraction is cut, so 17.9 gives 17.
    return std::isfinite(wert) && wert >= 0.0 && wert < 10000.0 ? static_cast<int>(wert) : 0;
}
} // namespace

int Bildzeichner::planHoehe(const Schule* schule, const QFont& schrift)
{
    const int hoehe = schule ? punkte(schule->planHoehe()) : 0;
    // 0 stands for a missing school or an unusable height, and then the font's own line height
    // steps in.
    return hoehe > 0 ? hoehe : static_cast<int>(QFontMetricsF(schrift).height());
}

int Bildzeichner::planWertBreite(const Schule* schule)
{
    // Unlike the height, the width has no substitute, so callers must be ready for 0.
    return schule ? punkte(schule->planWertBreite()) : 0;
}

double Bildzeichner::mittigeZeile(int hoehe, const QFont& schrift)
{
    // A row of 21 and a line of 15 leave 3 points below the text. If the text is higher than the
    // row, it starts at 0 instead of below the row.
    return std::max(0.0, (hoehe - QFontMetricsF(schrift).height()) / 2.0);
}

int Bildzeichner::zeilenFeld(const QFont& schrift)
{
    // Rounded up before the 2 spare points are added, so that no part of the line is cut: 14.2
    // gives 17.
    return static_cast<int>(std::ceil(QFontMetricsF(schrift).height())) + 2;
}

int Bildzeichner::breite(const QString& text, const QFont& schrift)
{
    return static_cast<int>(QFontMetricsF(schrift).horizontalAdvance(text));
}
