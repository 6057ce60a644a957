/*
 * Draws an element's plan as strips of periods and its column head. Each strip walks the periods,
 * reads a grid value (0 free, 1 blocked, from 2 a lesson), lays the course colour if asked and
 * puts the mark on top. The distribution strips read the current grid, the substitution strip the
 * grid of the version at its date. The object holds only a reference, so the element must outlive
 * it.
 */
#include "PlanelementBild.h"

#include "Bildzeichner.h"
#include "NachNr.h"
#include "Records.h"
#include "Verteilungsmarke.h"

#include <QPainter>

PlanelementBild::PlanelementBild(const Planelement& element)
    : element_(element)
{
}

// Without a current grid every period reads as free.
int PlanelementBild::wertAktuell(int tag, int stunde) const
{
    const Sperrung* g = element_.aktuelleSperrung();
    return g ? g->wertAnTag(tag, stunde) : 0;
}

// Free and blocked cells stay white; a lesson cell takes the colour of its course (of the first
// lesson by number when several share it). Should the grid show a lesson the lookup cannot find,
// the cell stays white as well.
QColor PlanelementBild::kursfarbe(int wert, const std::vector<Setzung*>& setzungen) const
{
    // The empty test must come before `front()`, which needs at least one lesson.
    const Kurs* kurs = wert >= 2 && !setzungen.empty() ? nachNr(setzungen).front()->kurs() : nullptr;
    return kurs ? kurs->zellFarbe() : QColor(Qt::white);
}

QImage PlanelementBild::bildFuerVertretung(const Vertretung& vertretung, bool mitKursfarbe) const
{
    const QDate datum = vertretung.datum();
    // Without a school the version is 0, and an invalid date gives day 0.
    const int woche = element_.schule() ? element_.schule()->versionAnDatum(datum) : 0;
    const int tag = datum.isValid() ? datum.dayOfWeek() : 0;
    // 0 matches no period of the loop, so a substitution without a lesson gets no red bar.
    const int vertreten = vertretung.setzung() ? vertretung.setzung()->stunde() : 0;
    const Sperrung* g = element_.sperrungInWoche(woche);

    QImage bild = Bildzeichner::bild(QSize(145, 17), Bildzeichner::weissDurchscheinend());
    QPainter painter(&bild);
    Bildzeichner z(painter, 17);
    for (int i = 1; i <= 16; ++i) {
        const int x = g ? g->wertAnTag(tag, i) : 0;
        // Slots are 9 wide and boxes 7, a point of margin on each side: period 1 has its box from
        // 1 to 8, period 16 from 136 to 143.
        const QRectF kasten(9 * i - 8, 5, 7, 7);
        if (mitKursfarbe)
            z.fuelle(QRectF(9 * (i - 1), 1, 9, 18), kursfarbe(x, element_.setzungenInWoche(woche, tag, i)));
        // Fixed lessons look like unfixed ones here: for a substitute only being busy counts.
        if (element_.vertrittSchonAnDatum(datum, i))
            z.fuelle(kasten, Bildzeichner::gruen());
        else if (x >= 2 && element_.setzungFreiGewordenFuerStunde(i, datum))
            z.kreis(kasten, Bildzeichner::rot(), true);
        else if (x >= 2 && element_.bereitschaftInWoche(woche, tag, i))
            z.kreis(kasten, Bildzeichner::magenta(), true);
        else
            verteilungsmarke::zeichne(z, x >= 4 ? x - 2 : x, kasten, QRectF(9 * i - 8, 8, 7, 1));
        // Drawn last to lie over the mark, in the middle of its box: 3 points in from the left of
        // 7.
        if (i == vertreten)
            z.fuelle(QRectF(9 * i - 5, 0, 1, 17), Bildzeichner::rot());
    }
    return bild;
}

QImage PlanelementBild::bildFuerVerteilung(bool vormittag, int tag, bool mitKursfarbe) const
{
    QImage bild = Bildzeichner::bild(QSize(76, 17), Bildzeichner::weissDurchscheinend());
    QPainter painter(&bild);
    Bildzeichner z(painter, 17);
    for (int k = 0; k < 8; ++k) {
        // The position below depends on k, not p, so period 9 stands at the left edge like period
        // 1.
        const int p = vormittag ? k + 1 : k + 9;
        const int x = wertAktuell(tag, p);
        if (mitKursfarbe)
            z.fuelle(QRectF(9 * k + 1, 1, 9, 16), kursfarbe(x, element_.setzungenAnTag(tag, p)));
        verteilungsmarke::zeichne(z, x, QRectF(9 * k + 2, 5, 7, 7), QRectF(9 * k + 2, 8, 7, 1));
    }
    return bild;
}

void PlanelementBild::zeichneDruckFuerVerteilung(QPainter& painter, int tag, QSizeF groesse, bool mitSperrung,
                                                 bool mitKursfarbe) const
{
    const double w = groesse.width() / 16;
    const double h = groesse.height();
    Bildzeichner z(painter, h);
    for (int i = 0; i < 16; ++i) {
        int x = wertAktuell(tag, i + 1);
        if (x == 1 && !mitSperrung)
            x = 0;
        // Free and blocked slots are filled white here, so the strip has a ground only when course
        // colours are on.
        if (mitKursfarbe)
            z.fuelle(QRectF(i * w + 1, 1, w, h), kursfarbe(x, element_.setzungenAnTag(tag, i + 1)));
        verteilungsmarke::zeichneGedruckt(z, x, i * w + 2, h);
    }
}

// Shares its texts with `zeichneKopf`, so picture and direct drawing agree.
QImage PlanelementBild::peImage(QSize groesse, const Bildstil& stil) const
{
    QImage bild = Bildzeichner::bild(groesse, Bildzeichner::kopfGrund());
    QPainter painter(&bild);
    zeichneKopf(painter, groesse.height(), stil);
    return bild;
}

void PlanelementBild::zeichneKopf(QPainter& painter, double hoehe, const Bildstil& stil) const
{
    const QFont& schrift = stil.schrift;
    const int offen = element_.nichtGesetzteStunden();
    const int hohl = element_.hohlStunden();
    const QString t1 = QStringLiteral("[%1] ").arg(offen);
    const QString t2 = QStringLiteral("[%1] ").arg(hohl);
    const int a = Bildzeichner::breite(t1, schrift);
    const int b = Bildzeichner::breite(t2, schrift);
    // The height is cut to whole points for centring only: 17.8 centres as 17, while the flip
    // below uses 17.8.
    const double y = Bildzeichner::mittigeZeile(static_cast<int>(hoehe), schrift);

    Bildzeichner z(painter, hoehe);
    z.text(1, y, t1, schrift, offen > 0 ? Bildzeichner::rot() : Bildzeichner::textFarbe());
    // Each text starts at the summed widths before it: widths of 20 and 18 put this one at 20 and
    // the abbreviation at 38.
    z.text(a, y, t2, schrift, hohl > 0 ? Bildzeichner::rot() : Bildzeichner::textFarbe());
    z.text(a + b, y, element_.kuerzel(), schrift, Bildzeichner::textFarbe());
}
