/*
 * Paints the absence strip and the link dot directly with QPainter, each on a transparent image.
 * In the strip every period gets a bar at the bottom, then the optional course colour, then the
 * mark over it. Positions are given with y upwards and flipped by `rechteck`.
 */
#include "Vertretungsbilder.h"

#include "NachNr.h"
#include "Records.h"
#include "Zelle.h"

#include <QPainter>

namespace {
const QColor blau = QColor::fromRgbF(0.0f, 0.0f, 1.0f);
const QColor grau = QColor::fromRgbF(0.5f, 0.5f, 0.5f);
constexpr int breite = 208;
constexpr int hoehe = 21;

// The pictures are laid out with y upwards from the bottom edge.
QRectF rechteck(double x, double y, double b, double h)
{
    // A box 9 high at y = 11 lands at 21 - 11 - 9 = 1 from the top.
    return QRectF(x, hoehe - y - h, b, h);
}

// The element must not be null; the caller asks only for values from 2, which need a grid and so
// an element.
QColor kursFarbe(const Planelement* element, int tag, int stunde)
{
    const std::vector<Setzung*> dort = nachNr(element->setzungenAnTag(tag, stunde));
    return dort.empty() || !dort.front()->kurs() ? QColor(Qt::white) : dort.front()->kurs()->zellFarbe();
}

void zeichneMarke(QPainter& p, int wert, double x)
{
    const QRectF feld = rechteck(x, 11, 9, 9);
    const QColor dunkelrot = QColor::fromRgbF(0.5f, 0.0f, 0.0f);
    // Pen and brush outlast a call: the black brush of a dot would otherwise fill the next ring.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::NoBrush);
    switch (wert) {
    case 0:
        p.fillRect(rechteck(x, 14, 9, 1), Qt::black);
        break;
    case 1:
        p.fillRect(feld, grau);
        break;
    case 2:
        p.setPen(QPen(Qt::black, 1));
        // The inset of half a point keeps the pen's whole width inside the box.
        p.drawEllipse(feld.adjusted(0.5, 0.5, -0.5, -0.5));
        break;
    case 3:
        p.setBrush(Qt::black);
        p.drawEllipse(feld);
        break;
    case 4:
        p.setPen(QPen(dunkelrot, 1));
        p.drawRect(feld.adjusted(0.5, 0.5, -0.5, -0.5));
        break;
    case 5:
        p.fillRect(feld, dunkelrot);
        break;
    default:
        break;
    }
}
} // namespace

QImage Vertretungsbilder::fehlBild(const Fehl& fehl, bool mitKursfarbe)
{
    QImage bild(breite, hoehe, QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(bild.rect(), QColor::fromRgbF(1, 1, 1, 0.6f));
    const Planelement* element = fehl.planelement();
    const Sperrung* gitter = element ? element->aktuelleSperrung() : nullptr;
    for (int h = 1; h <= zelle::stunden; ++h) {
        // Period 16 starts at 2 + 13 * 15 = 197 and ends at 206, leaving 2 points on the right as
        // on the left.
        const double x = 2 + 13 * (h - 1);
        p.fillRect(rechteck(x, 2, 9, 3), fehl.fehltAnStunde(h) ? QColor(Qt::red) : grau);
        // Without an element or a grid the period shows the dash of a free one.
        const int wert = gitter ? gitter->wertAnTag(fehl.wochenTag(), h) : 0;
        // The ground covers 6 to 21 and so the mark's place; it has to come first.
        if (mitKursfarbe)
            p.fillRect(rechteck(x, 6, 9, 15), wert < 2 ? QColor(Qt::white) : kursFarbe(element, fehl.wochenTag(), h));
        zeichneMarke(p, wert, x);
    }
    return bild;
}

QImage Vertretungsbilder::vertretungBild(const Vertretung& vertretung)
{
    QImage bild(10, 10, QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::transparent);
    if (!vertretung.von() && !vertretung.zu())
        return bild;
    // No links were ruled out above, so the last branch means `von` alone.
    const QColor farbe = vertretung.von() && vertretung.zu() ? QColor(Qt::green)
                         : vertretung.zu()                  ? blau
                                                            : QColor(Qt::red);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(farbe);
    // Without a pen the dot fills the picture to its edges and no outline is cut off.
    p.drawEllipse(QRectF(0, 0, 10, 10));
    return bild;
}
