/*
 * Draws the moving dashed frame of a drag: zeige() places it and starts the timer, each tick
 * shifts the dashes and repaints, and verberge() stops both.
 */
#include "Ziehrahmen.h"

#include <QPainter>
#include <QTimer>

Ziehrahmen::Ziehrahmen(QWidget* parent)
    : QWidget(parent)
    , takt_(new QTimer(this))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    hide();
    // One dash period of 15 runs by in 0.75 s.
    takt_->setInterval(50);
    connect(takt_, &QTimer::timeout, this, [this] {
        phase_ = (phase_ + 1) % 15;
        update();
    });
}

void Ziehrahmen::zeige(int von, int bis, int unten, bool loescht)
{
    loescht_ = loescht;
    // Sorted ends let the drag run leftwards too. Both corners belong to the rectangle, so 10 up
    // gives a height of 11.
    setGeometry(QRect(QPoint(std::min(von, bis), unten - 10), QPoint(std::max(von, bis), unten)));
    raise();
    show();
    if (!takt_->isActive())
        takt_->start();
    update();
}

void Ziehrahmen::verberge()
{
    takt_->stop();
    hide();
}

void Ziehrahmen::paintEvent(QPaintEvent*)
{
    const QColor strich = loescht_ ? QColor(128, 128, 128) : QColor(128, 0, 0);
    QColor fuellung = strich;
    fuellung.setAlphaF(loescht_ ? 0.5f : 0.2f);
    QPainter p(this);
    QPen stift(strich, 1);
    stift.setDashPattern({10, 5});
    stift.setDashOffset(phase_);
    p.setPen(stift);
    p.setBrush(fuellung);
    // One pixel less, or the right and bottom lines would fall outside the widget.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}
