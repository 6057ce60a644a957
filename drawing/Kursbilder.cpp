/*
 * Draws table cells and row heads from the records: each picture is filled with its ground first,
 * then gets its divider and texts in coordinates with y growing upwards. The two course cells
 * share one routine and differ only in the element they name. The printed day strip goes onto the
 * caller's painter instead and leaves the ground alone.
 */
#include "Kursbilder.h"

#include "Bildzeichner.h"
#include "Records.h"
#include "Verteilungsmarke.h"
#include "Zelle.h"

#include <QPainter>
#include <QStringList>

QImage Kursbilder::uvImage(const Kurs& kurs, QSize groesse, bool mitKopplung, bool inItalic, const Bildstil& stil)
{
    return tabellenBild(kurs, groesse, mitKopplung, inItalic, kurs.angezeigterLehrer(), stil);
}

QImage Kursbilder::lkImage(const Kurs& kurs, QSize groesse, bool mitKopplung, bool inItalic, const Bildstil& stil)
{
    return tabellenBild(kurs, groesse, mitKopplung, inItalic, kurs.fach(), stil);
}

// The cell of a distribution table: the value left of a divider, the coupling or the named
// element right of it.
QImage Kursbilder::tabellenBild(const Kurs& kurs, QSize groesse, bool mitKopplung, bool inItalic,
                                const Element* benannt, const Bildstil& stil)
{
    // A course without a school gets the null picture too; the school is tested first because the
    // font is read through it.
    if (!kurs.schule() || kurs.schule()->planSchrift().isEmpty())
        return {};
    QFont schrift = stil.schrift;
    schrift.setItalic(inItalic);
    // Bold follows the coupling itself, not `mitKopplung`, so a coupled course stands out even
    // while its teacher or subject is named.
    schrift.setBold(kurs.kopplung() != nullptr);
    // The switch has no effect on an uncoupled course. The named element may be null, which leaves
    // the right side empty.
    const Element* name = mitKopplung && kurs.kopplung() ? kurs.kopplung() : benannt;
    const int h = groesse.height();
    // Counted from the bottom: a height of 20 and a line height of 14 put the foot of the text at
    // 6.
    const int zeile = h - stil.zeilenHoehe;

    QImage bild = Bildzeichner::bild(groesse, kurs.zellFarbe());
    QPainter painter(&bild);
    Bildzeichner z(painter, h);
    z.linie(QPointF(stil.wertBreite + 1, h - 2), QPointF(stil.wertBreite + 1, 2), Bildzeichner::dunkelgrau());
    z.text(1, zeile, kurs.wertString(), schrift, Bildzeichner::textFarbe());
    z.text(stil.wertBreite + 4, zeile, name ? name->kuerzel() : QString(), schrift, Bildzeichner::textFarbe());
    painter.end();
    return bild;
}

QImage Kursbilder::uvImage(const Fach& fach, QSize groesse, const Bildstil& stil)
{
    QImage bild = Bildzeichner::bild(groesse, Bildzeichner::kopfGrund());
    QPainter painter(&bild);
    Bildzeichner z(painter, groesse.height());
    z.text(5, groesse.height() - stil.zeilenHoehe, fach.kuerzel(), stil.schrift, Bildzeichner::textFarbe());
    return bild;
}

QImage Kursbilder::uvImage(const Sollelement& element, QSize groesse, const Bildstil& stil)
{
    QImage bild = Bildzeichner::bild(groesse, Bildzeichner::kopfGrund());
    const double rest = element.restWert();
    const int p = stil.zeilenHoehe;
    const int v = stil.wertBreite;
    const int h = groesse.height();
    QPainter painter(&bild);
    Bildzeichner z(painter, h);
    // Divider and name sit one point further left than in the course cells: at v and v + 3, not v
    // + 1 and v + 4.
    z.linie(QPointF(v, h - 2), QPointF(v, 2), Bildzeichner::dunkelgrau());
    // A remainder of exactly 0 keeps the text colour.
    const QColor wertFarbe = static_cast<float>(rest) < 0.0f ? Bildzeichner::rot() : Bildzeichner::textFarbe();
    z.text(1, h - p, element.restWertString(), stil.schrift, wertFarbe);
    z.text(v + 3, h - p, element.kuerzel(), stil.schrift, Bildzeichner::textFarbe());
    return bild;
}

QImage Kursbilder::kombiImage(const Kopplung& kopplung, QSize groesse, bool mitFixiert, bool mitFaechern,
                              const Bildstil& stil)
{
    QString text = kopplung.kuerzel();
    if (mitFaechern) {
        QStringList faecher;
        for (const Fach* f : kopplung.alleFaecher())
            faecher << f->kuerzel();
        // Subjects A and B give "K [A B]" for a coupling K; without subjects the brackets stay,
        // empty.
        text += QStringLiteral(" [") + faecher.join(QLatin1Char(' ')) + QStringLiteral("]");
    }
    QFont schrift = stil.schrift;
    schrift.setUnderline(mitFixiert);
    QImage bild = Bildzeichner::bild(groesse, Bildzeichner::weissDurchscheinend());
    QPainter painter(&bild);
    Bildzeichner z(painter, groesse.height());
    z.text(5, Bildzeichner::mittigeZeile(groesse.height(), schrift), text, schrift,
           kopplung.ganzGesetzt() ? Bildzeichner::textFarbe() : Bildzeichner::rot());
    return bild;
}

// One symbol a period: a short line where no lesson stands, a circle for a lesson (filled when
// coupled), a red square for a fixed one (filled when coupled).
void Kursbilder::zeichneDruckFuerVerteilungAnTag(QPainter& painter, const Kurs& kurs, int tag, QSizeF groesse)
{
    // Period 1 is passed only to test the day; an invalid day draws nothing.
    if (!zelle::gueltig(tag, 1))
        return;
    const Sperrung* gitter = kurs.aktuelleSperrung();
    Bildzeichner z(painter, groesse.height());
    // Slots are a sixteenth of the width: at width 160 the marks start at 2, 12 and 22. A mark is
    // as wide as the height less 2, so it stays within its slot's pitch only while that is at most
    // the sixteenth.
    for (int p = 1; p <= zelle::stunden; ++p) {
        // A course has no blocking of its own to show: its blocked periods print as free.
        const int wert = gitter ? gitter->wertAnTag(tag, p) : 0;
        verteilungsmarke::zeichneGedruckt(z, wert == 1 ? 0 : wert, groesse.width() / 16 * (p - 1) + 2, groesse.height());
    }
}
