/*
 * Paints one grid cell, either with a lesson or empty. Both ways lay a black or white ground first
 * and a colour over it; a lesson then gets its texts from Zellinhalt, placed by textStelle().
 */
#include "Zellzeichner.h"

#include "Records.h"
#include "Zellinhalt.h"

#include <QPainter>

namespace {

void grund(QPainter& painter, const QRectF& rahmen, bool hervorgehoben)
{
    painter.fillRect(rahmen, hervorgehoben ? Qt::black : Qt::white);
}

} // namespace

QPointF Zellzeichner::textStelle(int i, const Zellstil& stil)
{
    // Stacked, text 2 with lines of 12 starts at y = 24.
    if (stil.untereinander)
        return {1.0, i * stil.zeilenHoehe};
    return {Zellinhalt::spalteX(i, stil.spaltenBreite), 0.0};
}

void Zellzeichner::zeichneSetzung(QPainter& painter, const QRectF& rahmen, const Setzung& setzung,
                                  const Feldwahl& felder, const Zellstil& stil, bool hervorgehoben)
{
    grund(painter, rahmen, hervorgehoben);
    // An invalid field keeps the bare ground.
    if (!felder.gueltig)
        return;
    const Kurs* kurs = setzung.kurs();
    // This covers the ground, so the black of a highlighted cell shows only as far as the colour
    // is translucent.
    painter.fillRect(rahmen, kurs ? kurs->zellFarbe() : freiFarbe());
    const Zellinhalt inhalt(setzung, felder.lehrer, felder.fach, felder.klasse, felder.kopplung, felder.raum);
    // Clip, font and pen would otherwise carry over to whatever is painted next.
    painter.save();
    painter.setClipRect(rahmen);
    painter.setFont(inhalt.schrift(stil.schrift));
    painter.setPen(Qt::black);
    const int anzahl = stil.raumAnzeigen ? 3 : 2;
    const double breite = stil.untereinander ? rahmen.width() - 1 : stil.spaltenBreite + 2;
    for (int i = 0; i < anzahl; ++i) {
        const QPointF stelle = rahmen.topLeft() + textStelle(i, stil);
        painter.drawText(QRectF(stelle, QSizeF(breite, stil.zeilenHoehe)), Qt::AlignLeft | Qt::AlignVCenter,
                         inhalt.texte()[static_cast<std::size_t>(i)]);
    }
    painter.restore();
}

void Zellzeichner::zeichneLeer(QPainter& painter, const QRectF& rahmen, bool gesperrt, bool hervorgehoben)
{
    grund(painter, rahmen, hervorgehoben);
    painter.fillRect(rahmen, gesperrt ? gesperrtFarbe() : freiFarbe());
}
