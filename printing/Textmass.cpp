/*
 * Measures text in points for the page plan: widths come from `Papiermass`, the line height from
 * font metrics on a one-pixel image set to 72 dots per inch.
 */
#include "Textmass.h"

#include <QFontMetricsF>
#include <QImage>

namespace {

// A device of 72 dots per inch, so that metrics come in points.
const QPaintDevice& punktGeraet()
{
    static const QImage bild = [] {
        QImage b(1, 1, QImage::Format_ARGB32);
        // 72 dots over 0.0254 metres is 2834.6, rounded to 2835 dots per metre.
        const int proMeter = qRound(72 / 0.0254);
        b.setDotsPerMeterX(proMeter);
        b.setDotsPerMeterY(proMeter);
        return b;
    }();
    return bild;
}

} // namespace

Zeilenumbruch Textmass::umbruch(const QString& text, Zeilenumbruch::Grenzen grenzen) const
{
    return Zeilenumbruch(text, [this](const QString& t) { return breite(t); }, grenzen);
}

Schriftmass::Schriftmass(const QFont& schrift) : schrift_(schrift), papier_(schrift) {}

double Schriftmass::breite(const QString& text) const
{
    return papier_.breite(text);
}

double Schriftmass::zeilenHoehe() const
{
    const double h = QFontMetricsF(schrift_, &punktGeraet()).lineSpacing();
    // Callers are promised a height above 0, so 12 points replace anything else.
    return h > 0 ? h : 12;
}
