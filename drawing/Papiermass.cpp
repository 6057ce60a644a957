#include "Papiermass.h"

#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QRectF>

namespace {

constexpr double proPunkt = Papiermass::aufloesung / 72;

// A device of the layout's resolution, so that metrics come in its dots.
const QPaintDevice& druckGeraet()
{
    static const QImage bild = [] {
        QImage b(1, 1, QImage::Format_ARGB32);
        const int proMeter = qRound(Papiermass::aufloesung / 0.0254);
        b.setDotsPerMeterX(proMeter);
        b.setDotsPerMeterY(proMeter);
        return b;
    }();
    return bild;
}

QFont ungehintet(QFont schrift)
{
    if (!(schrift.pointSizeF() > 0))
        schrift.setPointSizeF(10);
    schrift.setHintingPreference(QFont::PreferNoHinting);
    return schrift;
}

} // namespace

Papiermass::Papiermass(const QFont& schrift) : schrift_(ungehintet(schrift)), masse_(schrift_, &druckGeraet()) {}

double Papiermass::breite(const QString& text) const
{
    // Past a few thousand points a text is wider than any page, and its column gives way: the
    // rest of a huge text is not laid out.
    constexpr qsizetype hoechstens = 2000;
    return masse_.horizontalAdvance(text.size() > hoechstens ? text.left(hoechstens) : text) / proPunkt;
}

QString Papiermass::gekuerzt(const QString& text, double breite) const
{
    return masse_.elidedText(text, Qt::ElideRight, breite * proPunkt);
}

double Papiermass::zeilenabstand() const
{
    return masse_.lineSpacing() / proPunkt;
}

void Papiermass::zeichne(QPainter& painter, const QRectF& rahmen, int flags, const QString& text) const
{
    // The device's own resolution sizes the font: on it, the font is as many dots as the layout's.
    const double dpi = painter.device() && painter.device()->logicalDpiY() > 0 ? painter.device()->logicalDpiY() : 72;
    if (dpi != geraetDpi_) {
        geraetSchrift_ = schrift_;
        geraetSchrift_.setPointSizeF(schrift_.pointSizeF() * proPunkt * 72 / dpi);
        geraetDpi_ = dpi;
    }
    painter.save();
    painter.setFont(geraetSchrift_);
    painter.scale(1 / proPunkt, 1 / proPunkt);
    painter.drawText(QRectF(rahmen.x() * proPunkt, rahmen.y() * proPunkt, rahmen.width() * proPunkt,
                            rahmen.height() * proPunkt),
                     flags, text);
    painter.restore();
}
