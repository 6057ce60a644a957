/*
 * Draws a slot's conflicts as a row of glyphs. The set hands them over ordered by kind, each gets
 * its own square by its position in that order, and the kind number picks shape and colour.
 */
#include "Konfliktzeichen.h"

#include "Bildzeichner.h"
#include "Konfliktmenge.h"
#include "Records.h"

#include <QPainter>

namespace {
// The glyph of one conflict kind in the manual-placement grid.
void zeichneKonflikt(Bildzeichner& z, const Konflikt& k, const QRectF& feld)
{
    // A conflict without a lesson, or whose lesson has no course, counts as uncoupled.
    const Setzung* s = k.setzung();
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
    // Here and for kind 9 the fill tells coupled from uncoupled; elsewhere it belongs to the kind.
    case 2: z.kreis(feld, blau, gekoppelt); break;
    case 3: quadrat(cyan, false); break;
    case 4: quadrat(Bildzeichner::rot(), false); break;
    case 5: quadrat(Bildzeichner::rot(), true); break;
    case 6: quadrat(Qt::black, true); break;
    case 7: quadrat(Bildzeichner::magenta(), true); break;
    case 8: quadrat(blau, true); break;
    case 9: quadrat(orange, gekoppelt); break;
    case 10: quadrat(Bildzeichner::magenta(), false); break;
    default: break;
    }
}
} // namespace

void zeichneKonfliktzeichen(QPainter& painter, double hoehe, const Konfliktmenge& konflikte, double seite)
{
    Bildzeichner z(painter, hoehe);
    const std::vector<Konflikt> geordnet = konflikte.nachArt();
    // Squares start two sides apart: with side 5 at x = 2, 12 and 22.
    for (std::size_t k = 0; k < geordnet.size(); ++k)
        zeichneKonflikt(z, geordnet[k], QRectF(2 + 2.0 * seite * static_cast<double>(k), 2, seite, seite));
}
