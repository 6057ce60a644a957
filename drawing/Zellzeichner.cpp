#include "Zellzeichner.h"

#include "Papiermass.h"
#include "Records.h"
#include "Textkuerzung.h"
#include "Zellinhalt.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

void grund(QPainter& painter, const QRectF& rahmen, bool hervorgehoben)
{
    painter.fillRect(rahmen, hervorgehoben ? Qt::black : Qt::white);
}

// The share of its width each box of the line keeps: boxes wider together than the cell (a column
// narrowed to its page) narrow alike, their texts then cut, rather than run past the cell's edge.
double feldAnteil(const Druckzeile& zeile, double zellbreite)
{
    double summe = 0;
    for (const Druckfeld& feld : zeile.felder)
        summe += feld.breite;
    return summe > zellbreite ? std::max(0.0, zellbreite) / summe : 1.0;
}

} // namespace

QPointF Zellzeichner::textStelle(int i, const Zellstil& stil)
{
    if (stil.untereinander)
        return {1.0, i * stil.zeilenHoehe};
    return {Zellinhalt::spalteX(i, stil.spaltenBreite), 0.0};
}

void Zellzeichner::zeichneSetzung(QPainter& painter, const QRectF& rahmen, const Setzung& setzung,
                                  const Feldwahl& felder, const Zellstil& stil, bool hervorgehoben)
{
    grund(painter, rahmen, hervorgehoben);
    if (!felder.gueltig)
        return;
    const Kurs* kurs = setzung.kurs();
    painter.fillRect(rahmen, kurs ? kurs->zellFarbe() : freiFarbe());
    const Zellinhalt inhalt(setzung, felder, stil);
    const QFont schrift = inhalt.schrift(stil.schrift);
    // The caller's painter keeps its font, pen and clip: printing draws many cells on one page.
    painter.save();
    painter.setFont(schrift);
    painter.setPen(Qt::black);
    // Each line centred in its line height; a text longer than its column is cut at the next one
    // (the last at the cell's edge) rather than run into it.
    const QFontMetricsF masse(schrift);
    const double grundlinie = (stil.zeilenHoehe - masse.height()) / 2 + masse.ascent();
    const int anzahl = stil.raumAnzeigen ? 3 : 2;
    for (int i = 0; i < anzahl; ++i) {
        const QString& text = inhalt.texte()[static_cast<std::size_t>(i)];
        if (text.isEmpty())
            continue;
        const QPointF stelle = rahmen.topLeft() + textStelle(i, stil);
        const bool letzte = stil.untereinander || i == anzahl - 1;
        const double rechts = letzte ? rahmen.right() : rahmen.left() + textStelle(i + 1, stil).x() - 1;
        painter.setClipRect(QRectF(stelle.x(), rahmen.top(), rechts - stelle.x(), rahmen.height()).intersected(rahmen),
                            Qt::ReplaceClip);
        painter.drawText(stelle + QPointF(0, grundlinie), text);
    }
    painter.restore();
}

void Zellzeichner::zeichneLeer(QPainter& painter, const QRectF& rahmen, bool gesperrt, bool hervorgehoben)
{
    grund(painter, rahmen, hervorgehoben);
    painter.fillRect(rahmen, gesperrt ? gesperrtFarbe() : freiFarbe());
}

void Zellzeichner::zeichneSlot(QPainter& painter, const QRectF& rahmen, const Setzung* angezeigt, int art,
                              bool gesperrt, bool zeigKopplung, const Zellstil& stil, bool hervorgehoben)
{
    if (angezeigt)
        zeichneSetzung(painter, rahmen, *angezeigt, Feldwahl::fuer(art, zeigKopplung, *angezeigt, stil.raumAnzeigen),
                       stil, hervorgehoben);
    else
        zeichneLeer(painter, rahmen, gesperrt, hervorgehoben);
}

void Zellzeichner::zeichneDruckzelle(QPainter& painter, const QRectF& rahmen, const Druckzelle& zelle,
                                     const Papiermass& schrift, const Papiermass& fett, double zeilenHoehe)
{
    if (zelle.fuellung.isValid())
        painter.fillRect(rahmen, zelle.fuellung);
    painter.save();
    painter.setPen(Qt::black);
    const Papiermass& mass = zelle.fett ? fett : schrift;
    double y = rahmen.top();
    // Lines below the cell's foot are not drawn; the last line that fits says that more follows.
    const auto passen = static_cast<std::size_t>(std::max(1.0, std::floor((rahmen.height() + 0.01) / zeilenHoehe)));
    for (std::size_t i = 0; i < zelle.zeilen.size() && i < passen; ++i) {
        const Druckzeile& zeile = zelle.zeilen[i];
        if (i + 1 == passen && zelle.zeilen.size() > passen) {
            mass.zeichne(painter, QRectF(rahmen.left(), y, rahmen.width(), zeilenHoehe), Qt::AlignCenter,
                         QString(QChar(0x2026)));
            break;
        }
        if (zeile.fuellung.isValid())
            painter.fillRect(QRectF(rahmen.left(), y, rahmen.width(), zeilenHoehe), zeile.fuellung);
        double x = rahmen.left();
        const double anteil = feldAnteil(zeile, rahmen.width());
        for (const Druckfeld& feld : zeile.felder) {
            const double breite = feld.breite > 0 ? feld.breite * anteil : rahmen.width();
            if (!feld.text.isEmpty())
                mass.zeichne(painter, QRectF(x, y, breite, zeilenHoehe), Qt::AlignCenter | Qt::TextSingleLine,
                             textkuerzung::zeile(feld.text, mass, breite));
            x += breite;
        }
        y += zeilenHoehe;
    }
    // A printed line of less than a point does not print.
    painter.setPen(QPen(Qt::black, 1.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rahmen);
    painter.restore();
}
