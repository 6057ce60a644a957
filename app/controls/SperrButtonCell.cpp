/*
 * Keeps one cell's value and paints the picture for it in two layers: a background, then a mark
 * for values from 2 up. Painting works from the last value that had a picture, not from the raw
 * value.
 */
#include "SperrButtonCell.h"

#include <QPainter>
#include <QRectF>

void SperrButtonCell::setSperrWert(int wert)
{
    // Setting 3 and then 7 leaves sperrWert() at 7 while the cell still paints the picture for 3.
    wert_ = wert;
    if (wert >= 0 && wert <= 5)
        bild_ = wert;
}

void SperrButtonCell::zeichne(QPainter& p, const QRectF& r, const QColor& kursFarbe) const
{
    QColor grund = Qt::white;
    if (bild_ == 1)
        grund = Qt::gray;
    else if (bild_ > 1 && kursFarbe.isValid())
        grund = kursFarbe;
    p.fillRect(r, grund);
    if (bild_ < 2)
        return;

    // The mark is 9 of the picture's 11 units high, centred.
    const double seite = r.height() * 9.0 / 11.0;
    // The side comes from the height alone, so the mark stays square in a wide cell: a height of
    // 15 gives about 12.3.
    const QRectF zeichen(r.center().x() - seite / 2, r.center().y() - seite / 2, seite, seite);
    const bool rot = bild_ >= 4;
    const bool gefuellt = bild_ == 3 || bild_ == 5;
    const QColor farbe = rot ? Qt::red : Qt::black;
    // Pen, brush and antialiasing are put back afterwards, so they do not carry over to whatever
    // is painted next.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(farbe, 1));
    p.setBrush(gefuellt ? QBrush(farbe) : QBrush());
    if (rot)
        p.drawRect(zeichen);
    else
        p.drawEllipse(zeichen);
    p.restore();
}
