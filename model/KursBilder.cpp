#include "Records.h"

#include "Bildzeichner.h"

#include <QPainter>
#include <QRegularExpression>

QColor Kurs::zellFarbe() const
{
    // Colours come as "#rrggbb" or as the bare six digits of the older editions.
    static const QRegularExpression sechsZiffern(QStringLiteral("^[0-9A-Fa-f]{6}$"));
    const QString text = farbe().trimmed();
    QColor c(sechsZiffern.match(text).hasMatch() ? QLatin1Char('#') + text : text);
    if (!c.isValid())
        c = Qt::white;
    c.setAlphaF(0.6f);
    return c;
}

QImage Kurs::uvImage(QSize groesse, bool mitKopplung, bool inItalic) const
{
    return tabellenBild(groesse, mitKopplung, inItalic, angezeigterLehrer());
}

QImage Kurs::lkImage(QSize groesse, bool mitKopplung, bool inItalic) const
{
    return tabellenBild(groesse, mitKopplung, inItalic, fach());
}

// The cell of a distribution table: the value left of a divider, the coupling or the named
// element right of it.
QImage Kurs::tabellenBild(QSize groesse, bool mitKopplung, bool inItalic, const Element* benannt) const
{
    if (!schule() || schule()->planSchrift().isEmpty())
        return {};
    QFont schrift = Bildzeichner::planSchrift(schule());
    schrift.setItalic(inItalic);
    schrift.setBold(kopplung() != nullptr);
    const Element* name = mitKopplung && kopplung() ? kopplung() : benannt;
    const int wertBreite = Bildzeichner::planWertBreite(schule());
    const int h = groesse.height();
    const int zeile = h - Bildzeichner::planHoehe(schule());

    QImage bild = Bildzeichner::bild(groesse, zellFarbe());
    QPainter painter(&bild);
    Bildzeichner z(painter, h);
    z.linie(QPointF(wertBreite + 1, h - 2), QPointF(wertBreite + 1, 2), Bildzeichner::dunkelgrau());
    z.text(1, zeile, wertString(), schrift, Bildzeichner::textFarbe());
    z.text(wertBreite + 4, zeile, name ? name->kuerzel() : QString(), schrift, Bildzeichner::textFarbe());
    painter.end();
    return bild;
}

// One symbol a period: a short line where no lesson stands, a circle for a lesson (filled when
// coupled), a red square for a fixed one (filled when coupled).
QImage Kurs::bildDruckFuerVerteilungAnTag(int tag, QSize groesse) const
{
    QImage bild = Bildzeichner::bild(groesse, Qt::transparent);
    if (!zelle::gueltig(tag, 1))
        return bild;
    const Sperrung* gitter = aktuelleSperrung();
    QPainter painter(&bild);
    Bildzeichner z(painter, groesse.height());
    const double h = groesse.height();
    for (int p = 1; p <= zelle::stunden; ++p) {
        const double x = groesse.width() * 0.0625 * (p - 1) + 2;
        const QRectF feld(x, 4, h - 5, h - 5);
        const int wert = gitter ? gitter->wertAnTag(tag, p) : 0;
        switch (wert) {
        case 0:
        case 1:
            z.fuelle(QRectF(x, h / 2, h - 5, 1), Qt::black);
            break;
        case 2:
        case 3:
            z.kreis(feld, Qt::black, wert == 3);
            break;
        case 4:
            z.rahmen(feld, Bildzeichner::rot());
            break;
        case 5:
            z.fuelle(feld, Bildzeichner::rot());
            break;
        default:
            break;
        }
    }
    painter.end();
    return bild;
}
