/*
 * Shows a strip picture and turns a left-button drag over it into a new fehlZeiten mask. The press
 * hands the stored mask to drag_, moves only shift endX_ for the outline, and the release writes
 * the mask that drag_ returns. zieht_ is true and lauf_ runs just between press and release. The
 * picture changes only through setImage(), not through the release itself.
 */
#include "TavoImageView.h"

#include "Einstellungen.h"
#include "Praeferenzbindung.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr const auto& fehlZeiten = praef::fehlZeiten;
constexpr int bildBreite = Fehlzeiten::stunden * Fehlzeiten::breite;
constexpr int bildHoehe = 11;

} // namespace

TavoImageView::TavoImageView(QWidget* parent) : QWidget(parent)
{
    // The dashes run once round their 15-point pattern in 0.75 s.
    lauf_.setInterval(50);
    connect(&lauf_, &QTimer::timeout, this, [this] {
        strichPhase_ = (strichPhase_ + 1) % 15;
        update();
    });
}

QSize TavoImageView::sizeHint() const
{
    return {bildBreite + 2 * Fehlzeiten::rand, bildHoehe + 4};
}

void TavoImageView::setImage(const QImage& bild)
{
    bild_ = bild;
    update();
}

QImage TavoImageView::bildFuerMaske(int maske)
{
    QImage bild(bildBreite, bildHoehe, QImage::Format_ARGB32_Premultiplied);
    bild.fill(QColor::fromRgbF(1, 1, 1, 0.6f));
    QPainter p(&bild);
    // Periods count from 1, so the first box starts at x = 2. With a height of 11 the boxes cover
    // the pixel rows 4 to 8.
    for (int s = 1; s <= Fehlzeiten::stunden; ++s)
        p.fillRect(2 + Fehlzeiten::breite * (s - 1), bildHoehe - 7, 20, 5,
                   Fehlzeiten::gesetzt(Fehlzeiten::lies(maske), s) ? Qt::red : Qt::gray);
    return bild;
}

void TavoImageView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(QPoint(0, (height() - bild_.height()) / 2), bild_);
    if (!zieht_)
        return;
    // A drag that began on a set period is outlined in grey, one that began on an unset period in
    // dark red.
    const bool grau = drag_.startGesetzt();
    const QColor linie = grau ? QColor::fromRgbF(0.5f, 0.5f, 0.5f) : QColor::fromRgbF(0.5f, 0, 0);
    QColor flaeche = linie;
    flaeche.setAlphaF(grau ? 0.5f : 0.2f);
    QPen stift(linie, 1);
    // Ten on and five off repeat every 15 units, the modulus of strichPhase_, so its wrap from 14
    // to 0 shows no jump.
    stift.setDashPattern({10, 5});
    stift.setDashOffset(strichPhase_);
    p.setPen(stift);
    p.setBrush(flaeche);
    p.drawRect(QRectF(QPointF(startX_, 1), QPointF(endX_, height() - 1)));
}

void TavoImageView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    startX_ = endX_ = event->position().x();
    drag_.druck(startX_, Einstellungen::instanz().lies(fehlZeiten));
    zieht_ = true;
    strichPhase_ = 0;
    lauf_.start();
    update();
}

void TavoImageView::mouseMoveEvent(QMouseEvent* event)
{
    if (!zieht_)
        return;
    // The clamp serves the outline only; the release passes its own position to loslassen() as it
    // comes.
    endX_ = std::clamp(event->position().x(), 0.0, static_cast<double>(width()));
    update();
}

void TavoImageView::mouseReleaseEvent(QMouseEvent* event)
{
    if (!zieht_ || event->button() != Qt::LeftButton)
        return;
    zieht_ = false;
    lauf_.stop();
    praeferenzbindung::schreibe(window(), fehlZeiten, drag_.loslassen(event->position().x()));
    update();
}
