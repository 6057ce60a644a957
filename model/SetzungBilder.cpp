/*
 * Paints a lesson as an image for the plan, the manual-placement grid and the substitution window.
 * Each picture starts from a background in the course's colour, and the texts from Zellinhalt go
 * on top. The manual grid reuses the finished plan cell and adds a bar or conflict glyphs in a
 * second pass. Vertical positions are measured upwards from the bottom edge, which is why the
 * painter helper is given the image height.
 */
#include "Records.h"

#include "Bildzeichner.h"
#include "Einstellungen.h"
#include "Konfliktmenge.h"
#include "Konfliktzeichen.h"
#include "Zellinhalt.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>

namespace {
bool einstellung(const char* schluessel)
{
    return Einstellungen::instanz().flag(QString::fromLatin1(schluessel));
}

QImage grundbild(const Setzung& s, QSize groesse)
{
    // A lesson without a course gets white at alpha 153 of 255, which is 60 percent opaque.
    return Bildzeichner::bild(groesse, s.kurs() ? s.kurs()->zellFarbe() : QColor(255, 255, 255, 153));
}

// The abbreviations of a plan cell: side by side in columns of the school's width, or one under
// the other; the third (the room, as a rule) only while rooms are to be shown.
void zeichnePlanTexte(QImage& bild, const Setzung& s, const Zellinhalt& inhalt)
{
    // The course's school stands in when the lesson has none. With neither, the column width is 0
    // and the helpers receive null.
    const Schule* schule = s.schule() ? s.schule() : (s.kurs() ? s.kurs()->schule() : nullptr);
    const QFont schrift = inhalt.schrift(Bildzeichner::planSchrift(schule));
    const double hoch = bild.height();
    const double h = Bildzeichner::planHoehe(schule);
    const double b = schule ? schule->planBreite() : 0.0;
    const double unterlaenge = QFontMetricsF(schrift).descent();
    const bool untereinander = einstellung("planUntereinander");
    const int anzahl = einstellung("raumAnzeigen") ? 3 : 2;

    QPainter painter(&bild);
    Bildzeichner z(painter, hoch);
    for (int i = 0; i < anzahl; ++i) {
        const double x = untereinander ? 1 : Zellinhalt::spalteX(i, b);
        // With height 60 and line height 15 the stacked texts start at 45, 30 and 15, each raised
        // by the font's descent, so the first is on top. Side by side they share 45.
        const double y = untereinander ? hoch - (i + 1) * h + unterlaenge : hoch - h;
        z.text(x, y, inhalt.texte()[static_cast<std::size_t>(i)], schrift, Bildzeichner::textFarbe());
    }
}

// The glyph of one conflict kind in the manual-placement grid.
void zeichneKonflikt(Bildzeichner& z, const Konflikt& k, const QRectF& feld)
{
    const Setzung* s = k.setzung();
    // Only kinds 2 and 9 use this, to choose between filled and outline. A conflict without a
    // lesson or course counts as uncoupled.
    const bool gekoppelt = s && s->kurs() && s->kurs()->kopplung();
    const QColor blau(0, 0, 255), cyan(0, 255, 255), orange(255, 128, 0);
    const auto quadrat = [&](const QColor& farbe, bool gefuellt) {
        if (gefuellt)
            z.fuelle(feld, farbe);
        else
            z.rahmen(feld, farbe);
    };
    switch (k.kArt()) {
    case 0: z.kreis(feld, Qt::black, false); break;
    case 1: z.kreis(feld, Qt::black, true); break;
    case 2: z.kreis(feld, blau, gekoppelt); break;
    case 3: quadrat(cyan, false); break;
    case 4: quadrat(Bildzeichner::rot(), false); break;
    case 5: quadrat(Bildzeichner::rot(), true); break;
    case 6: quadrat(Qt::black, true); break;
    case 7: quadrat(Bildzeichner::magenta(), true); break;
    case 8: quadrat(blau, true); break;
    case 9: quadrat(orange, gekoppelt); break;
    case 10: quadrat(Bildzeichner::magenta(), false); break;
    // An unknown kind draws nothing, but its place in the row stays reserved.
    default: break;
    }
}
} // namespace

void zeichneKonfliktzeichen(QPainter& painter, double hoehe, const Konfliktmenge& konflikte, double seite)
{
    Bildzeichner z(painter, hoehe);
    const std::vector<Konflikt> geordnet = konflikte.nachArt();
    // Glyphs are one side length apart: with side 5 they start at 2, 12 and 22. Nothing wraps, so
    // glyphs beyond the right edge are not visible.
    for (std::size_t k = 0; k < geordnet.size(); ++k)
        zeichneKonflikt(z, geordnet[k], QRectF(2 + 2.0 * seite * static_cast<double>(k), 2, seite, seite));
}

QImage Setzung::planZeile(bool mitLe, bool mitFa, bool mitKl, bool mitKo, bool mitRa, QSize groesse) const
{
    QImage bild = grundbild(*this, groesse);
    zeichnePlanTexte(bild, *this, Zellinhalt(*this, mitLe, mitFa, mitKl, mitKo, mitRa));
    return bild;
}

// Along the bottom edge: a green bar on the lessons of the course being placed, elsewhere one
// glyph per conflict, by kind.
QImage Setzung::manuellZeile(bool mitLe, bool mitFa, bool mitKl, bool mitKo, bool mitRa, QSize groesse,
                             const Kurs* mitKurs, const Konfliktmenge& konflikte) const
{
    // The painter used for the texts is already destroyed when this returns. That matters because
    // Qt allows only one active painter on an image at a time.
    QImage bild = planZeile(mitLe, mitFa, mitKl, mitKo, mitRa, groesse);
    const Schule* schule = kurs() ? kurs()->schule() : nullptr;
    // A third of the line height, cut to whole pixels (14 gives 4), serves as both bar height and
    // glyph side.
    const int t = Bildzeichner::planHoehe(schule) / 3;
    QPainter painter(&bild);
    // The first test keeps a lesson without a course from matching a null mitKurs and getting the
    // green bar.
    if (kurs() && kurs() == mitKurs)
        Bildzeichner(painter, groesse.height()).fuelle(QRectF(2, 2, groesse.width() - 2, t), Bildzeichner::gruen());
    else
        zeichneKonfliktzeichen(painter, groesse.height(), konflikte, t);
    // Ended by hand because a local painter would otherwise be destroyed only after the return
    // value is formed.
    painter.end();
    return bild;
}

// A row of the substitution window: all three abbreviations at fixed places, red in the period
// being substituted, and a grey frame.
QImage Setzung::vPlanZeile(bool mitLe, bool mitFa, bool mitKl, bool mitKo, bool mitRa, QSize groesse,
                           int mitStunde) const
{
    const Zellinhalt inhalt(*this, mitLe, mitFa, mitKl, mitKo, mitRa);
    QFont grund = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    grund.setPointSizeF(13);
    const QFont schrift = inhalt.schrift(grund);
    const QColor farbe = stunde() == mitStunde ? Bildzeichner::rot() : Bildzeichner::textFarbe();
    // Raising the baseline by the descent keeps letters such as g above the bottom edge.
    const double y = QFontMetricsF(schrift).descent();

    QImage bild = grundbild(*this, groesse);
    QPainter painter(&bild);
    Bildzeichner z(painter, groesse.height());
    const double spalten[] = {1, 79, 156};
    for (std::size_t i = 0; i < 3; ++i)
        z.text(spalten[i], y, inhalt.texte()[i], schrift, farbe);
    // Half a pixel of inset keeps the frame inside the image: at 100 by 20 it runs from 0.5 to
    // 99.5 and 19.5. Drawn last, it lies over the texts.
    z.rahmen(QRectF(0.5, 0.5, groesse.width() - 1.0, groesse.height() - 1.0), Bildzeichner::grau());
    painter.end();
    return bild;
}
