/*
 * Draws texts, outlines, fills and plan cells for one page. The text calls end in the `text`
 * overload that takes a `Schnitt`, which picks the font, cuts the text to its room and keeps it
 * inside the printable area; rules go through `rahmen`. Painter, basis, measure and head are held
 * by reference and must outlive this object, while the four fonts are prepared once in the
 * constructor.
 */
#include "Druckmaler.h"

#include "Textkuerzung.h"
#include "Zellzeichner.h"

#include <QDateTime>
#include <QPainter>

namespace {

QFont mitSchnitt(QFont schrift, bool fett, bool kursiv = false)
{
    schrift.setBold(fett);
    // A font without an italic face is slanted by the font engine.
    schrift.setItalic(kursiv);
    return schrift;
}

} // namespace

Druckmaler::Druckmaler(QPainter& painter, const Druckgrundlage& grundlage, const Seitenmass& mass,
                       const Druckkopf& kopf)
    : painter_(painter), grundlage_(grundlage), mass_(mass), kopf_(kopf),
      schrift_(mitSchnitt(grundlage.schrift, false)), fett_(mitSchnitt(grundlage.schrift, true)),
      kursiv_(mitSchnitt(grundlage.schrift, false, true)), fettKursiv_(mitSchnitt(grundlage.schrift, true, true))
{
    painter_.setPen(QPen(Qt::black, duennsteLinie));
    painter_.setBrush(Qt::NoBrush);
}

void Druckmaler::kopf(int seite, const QString& bemerkung, int bemerkungsZeile)
{
    // The time is read as the page is drawn; it is not part of the print's snapshot.
    zeile(mass_.x0(), mass_.zeile(0), kopf_.datumsZeile(seite, QDateTime::currentDateTime()));
    zeile(mass_.x0(), mass_.zeile(1), grundlage_.kopfName());
    if (!bemerkung.isEmpty())
        zeile(mass_.x0(), mass_.zeile(bemerkungsZeile), bemerkung);
}

void Druckmaler::zeile(double x, double y, const QString& text, Schnitt schnitt)
{
    const double rechts = mass_.druckbereich.right();
    // The box reaches to the right edge of the printable area, so a long line is cut there. The
    // minimum of 1 keeps its width positive when x lies at or beyond that edge.
    this->text(QRectF(x, y, std::max(1.0, rechts - x), mass_.zeilenHoehe), text, Ausrichtung::links, schnitt);
}

void Druckmaler::text(const QRectF& rahmen, const QString& text, Ausrichtung ausrichtung, bool fett,
                      const QColor& farbe)
{
    this->text(rahmen, text, ausrichtung, fett ? Schnitt::fett : Schnitt::normal, farbe);
}

void Druckmaler::linie(double x, double y, double breite, double hoehe)
{
    // `rahmen` strokes with a pen 1 point thick centred on the outline, so a rule of height 0.2
    // covers about 1.2 points, from half a point above y.
    rahmen(QRectF(x, y, breite, hoehe));
}

void Druckmaler::text(const QRectF& rahmen, const QString& text, Ausrichtung ausrichtung, Schnitt schnitt,
                      const QColor& farbe)
{
    if (text.isEmpty())
        return;
    QRectF r = rahmen;
    Qt::Alignment a = Qt::AlignVCenter;
    int weiter = Qt::TextSingleLine;
    switch (ausrichtung) {
    case Ausrichtung::links: a |= Qt::AlignLeft; break;
    case Ausrichtung::zentriert: a |= Qt::AlignHCenter; break;
    case Ausrichtung::rechts:
        a |= Qt::AlignRight;
        // Moving the edge in also shortens the room the text is cut to: a box of 30 points leaves
        // 27.
        r.setRight(r.right() - 3);
        break;
    case Ausrichtung::buendig:
        // A right-aligned number or title may reach left of its column rather than lose digits.
        a |= Qt::AlignRight;
        weiter |= Qt::TextDontClip;
        break;
    }
    painter_.setPen(farbe);
    // A right-aligned number may reach left of its column, but not out of the printable area.
    const double platz = ausrichtung == Ausrichtung::buendig ? r.right() - mass_.druckbereich.left() : r.width();
    // For a box from 100 to 130 in an area starting at 0, `buendig` has 130 points before it is
    // cut, so a number 50 wide starts at 80; `links` has only the box's 30.
    const Papiermass& mass = schrift(schnitt);
    const QString zeile = textkuerzung::zeile(text, mass, platz);
    // A lone "…" in a box narrower than itself ends at the box's right edge where it would else
    // run past the printable area.
    if (r.left() + mass.breite(zeile) > mass_.druckbereich.right())
        a = (a & ~Qt::AlignHorizontal_Mask) | Qt::AlignRight;
    mass.zeichne(painter_, r, static_cast<int>(a) | weiter, zeile);
}

Druckmaler::Schnitt Druckmaler::schnitt(bool fett, bool kursiv)
{
    return fett ? (kursiv ? Schnitt::fettKursiv : Schnitt::fett) : (kursiv ? Schnitt::kursiv : Schnitt::normal);
}

const Papiermass& Druckmaler::schrift(Schnitt schnitt) const
{
    switch (schnitt) {
    case Schnitt::fett: return fett_;
    case Schnitt::kursiv: return kursiv_;
    case Schnitt::fettKursiv: return fettKursiv_;
    case Schnitt::normal: break;
    }
    return schrift_;
}

double Druckmaler::breite(const QString& text, bool fett) const
{
    return (fett ? fett_ : schrift_).breite(text);
}

void Druckmaler::rahmen(const QRectF& r)
{
    // `text` leaves its own colour in the pen, so pen and brush are set anew for each outline.
    painter_.setPen(QPen(Qt::black, duennsteLinie));
    painter_.setBrush(Qt::NoBrush);
    painter_.drawRect(r);
}

void Druckmaler::fuelle(const QRectF& r, const QColor& farbe)
{
    QRectF f = r;
    // An empty rectangle draws nothing; only one with a real extent is thickened below.
    if (f.isEmpty())
        return;
    // Both edges move out by half of what is lacking: a fill from 10 to 10.4 becomes 9.7 to 10.7,
    // its middle still at 10.2.
    if (f.width() < duennsteLinie)
        f.adjust((f.width() - duennsteLinie) / 2, 0, (duennsteLinie - f.width()) / 2, 0);
    if (f.height() < duennsteLinie)
        f.adjust(0, (f.height() - duennsteLinie) / 2, 0, (duennsteLinie - f.height()) / 2);
    painter_.fillRect(f, farbe);
}

void Druckmaler::zelle(const QRectF& r, const Druckzelle& z)
{
    Zellzeichner::zeichneDruckzelle(painter_, r, z, schrift_, fett_, mass_.zeilenHoehe);
}
