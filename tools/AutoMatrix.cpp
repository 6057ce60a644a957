/*
 * Shows an Automatik table as a grid of days and periods and lets the mouse edit it. Dragging from
 * a cell's number to another cell swaps the two, and clicking the strip beside the number toggles
 * the link to the cell above or below. Both edits go through Automatiktabelle, and only a
 * successful one lights up the two cells and emits geaendert. An entry's amount is the number
 * shown, and a negative sign links the cell to the one below.
 */
#include "AutoMatrix.h"

#include "Automatik.h"
#include "Automatiktabelle.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

AutoMatrix::AutoMatrix(QWidget* parent)
    : QWidget(parent)
{
    setCursor(Qt::PointingHandCursor);
    setFixedSize(sizeHint());
}

void AutoMatrix::setAutomatik(Automatik* tabelle)
{
    tabelle_ = tabelle;
    erste_.reset();
    hervorgehoben_.clear();
    update();
}

std::optional<int> AutoMatrix::zelleBei(const QPoint& punkt)
{
    // Negative points are ruled out first, because integer division rounds toward zero and would
    // put -1 into row 0. Row 3 and column 2, counted from 0, give 3 * 7 + 2 = 23.
    if (punkt.x() < 0 || punkt.y() < 0 || punkt.x() >= 7 * breite || punkt.y() >= 16 * hoehe)
        return std::nullopt;
    return punkt.y() / hoehe * zelle::tage + punkt.x() / breite;
}

void AutoMatrix::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    if (!tabelle_)
        return;
    const auto e = tabelle_->eintraege();
    for (int i = 0; i < zelle::anzahl; ++i) {
        const QRect r((zelle::tag(i) - 1) * breite, (zelle::stunde(i) - 1) * hoehe, breite, hoehe);
        const bool hell = std::find(hervorgehoben_.begin(), hervorgehoben_.end(), i) != hervorgehoben_.end() ||
                          i == erste_ || i == ueber_;
        p.fillRect(r.adjusted(0, 0, -1, -1), hell ? QColor(Qt::black) : QColor(Qt::white));
        p.setPen(QColor(190, 190, 190));
        p.drawRect(r.adjusted(0, 0, -1, -1));
        // The link strip: a link into this cell from above, and one from this cell downwards.
        const QRect streifen(r.left() + zahlBreite + 2, r.top() + 1, breite - zahlBreite - 5, hoehe - 3);
        // A link from above is stored in the cell one row up. The first row has none, and the
        // check on the period keeps the index from going negative.
        const bool obenVerbunden = zelle::stunde(i) > 1 && e[static_cast<std::size_t>(i - zelle::tage)] < 0;
        const bool untenVerbunden = zelle::stunde(i) < zelle::stunden && e[static_cast<std::size_t>(i)] < 0;
        const QColor rot(220, 0, 0);
        p.fillRect(streifen.adjusted(0, 0, 0, -streifen.height() / 2), obenVerbunden ? rot : QColor(225, 225, 225));
        p.fillRect(streifen.adjusted(0, streifen.height() / 2, 0, 0), untenVerbunden ? rot : QColor(225, 225, 225));
        p.setPen(hell ? Qt::white : Qt::black);
        p.drawText(QRect(r.left(), r.top(), zahlBreite - 2, hoehe), Qt::AlignRight | Qt::AlignVCenter,
                   QString::number(std::abs(e[static_cast<std::size_t>(i)])));
    }
}

void AutoMatrix::mousePressEvent(QMouseEvent* event)
{
    hervorgehoben_.clear();
    const QPoint punkt = event->position().toPoint();
    const auto z = zelleBei(punkt);
    if (!tabelle_ || !z || event->button() != Qt::LeftButton) {
        update();
        return;
    }
    if (punkt.x() % breite < zahlBreite) {
        erste_ = z;
    } else if (Automatiktabelle::schalteVerbindung(*tabelle_->context(), *tabelle_, *z, punkt.y() % hoehe <= 10)) {
        const int nachbar = punkt.y() % hoehe <= 10 ? *z - zelle::tage : *z + zelle::tage;
        hervorgehoben_ = {*z, nachbar};
        emit geaendert();
    }
    update();
}

void AutoMatrix::mouseMoveEvent(QMouseEvent* event)
{
    if (!erste_)
        return;
    // Outside the grid this becomes empty, which equals no cell in paintEvent, so only the start
    // stays lit.
    ueber_ = zelleBei(event->position().toPoint());
    update();
}

void AutoMatrix::mouseReleaseEvent(QMouseEvent* event)
{
    // The drag state is taken over and cleared first, so a release outside the grid ends the drag
    // without a swap.
    const auto von = erste_;
    const auto nach = zelleBei(event->position().toPoint());
    erste_.reset();
    ueber_.reset();
    if (von && nach && Automatiktabelle::tausche(*tabelle_->context(), *tabelle_, *von, *nach)) {
        hervorgehoben_ = {*von, *nach};
        emit geaendert();
    }
    update();
}
