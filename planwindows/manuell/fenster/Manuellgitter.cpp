/*
 * Draws a fixed-size week grid and turns mouse positions back into slots. Both directions share
 * one cell arithmetic: zellRechteck places a cell and slotAn inverts it. zeige, markiere and
 * setzeAktiv store what they are given and schedule a repaint, and paintEvent draws from that
 * stored state. Input leaves the plan alone: a press remembers its slot, moves and the release are
 * reported against it by signal, and the receiver decides what they mean.
 */
#include "Manuellgitter.h"

#include "Konfliktkarte.h"
#include "Konfliktzeichen.h"
#include "Planraster.h"
#include "Records.h"

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

#include <utility>

Manuellgitter::Manuellgitter(int nr, const Masse& masse, QWidget* parent) : QWidget(parent), nr_(nr), masse_(masse)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void Manuellgitter::zeige(const Ansicht& ansicht)
{
    // Copies bare pointers: raster, map and course must stay alive until the next zeige, because
    // repaints use them.
    ansicht_ = ansicht;
    update();
}

void Manuellgitter::markiere(std::vector<std::pair<int, int>> orte)
{
    markiert_ = std::move(orte);
    update();
}

void Manuellgitter::setzeAktiv(bool aktiv)
{
    aktiv_ = aktiv;
    update();
}

QSize Manuellgitter::sizeHint() const
{
    const auto tage = static_cast<int>(masse_.tage.size());
    const auto stunden = static_cast<int>(masse_.stunden.size());
    // Each cell takes its width plus one pixel of gap: five days of width 50 behind a 70 pixel
    // heading need 70 + 5 * 51 + 1 = 326.
    return {masse_.kopfBreite + tage * (masse_.zelle.width() + 1) + 1,
            masse_.kopfHoehe + stunden * (masse_.zelle.height() + 1) + 1};
}

QRect Manuellgitter::zellRechteck(int tag, int stunde) const
{
    return {masse_.kopfBreite + (tag - 1) * (masse_.zelle.width() + 1) + 1,
            masse_.kopfHoehe + (stunde - 1) * (masse_.zelle.height() + 1) + 1, masse_.zelle.width(),
            masse_.zelle.height()};
}

std::pair<int, int> Manuellgitter::slotAn(QPoint punkt) const
{
    const int x = punkt.x() - masse_.kopfBreite - 1;
    const int y = punkt.y() - masse_.kopfHoehe - 1;
    if (x < 0 || y < 0)
        return {0, 0};
    // With width 50 and heading 70, x = 173 gives 102 / 51 + 1 = day 3. x = 223 also divides to
    // day 3 but lies in the gap, which the contains test rejects. Masse needs a real cell size: a
    // default QSize is -1 wide and would make the divisor 0.
    const int tag = x / (masse_.zelle.width() + 1) + 1;
    const int stunde = y / (masse_.zelle.height() + 1) + 1;
    if (tag > masse_.tage.size() || stunde > masse_.stunden.size() || !zellRechteck(tag, stunde).contains(punkt))
        return {0, 0};
    return {tag, stunde};
}

void Manuellgitter::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), aktiv_ ? palette().highlight() : palette().window());
    zeichneKoepfe(painter);
    for (int stunde = 1; stunde <= masse_.stunden.size(); ++stunde)
        for (int tag = 1; tag <= masse_.tage.size(); ++tag)
            zeichneSlot(painter, tag, stunde);
}

void Manuellgitter::zeichneKoepfe(QPainter& painter) const
{
    painter.setPen(aktiv_ ? palette().highlightedText().color() : palette().windowText().color());
    for (int tag = 1; tag <= masse_.tage.size(); ++tag) {
        const QRect zelle = zellRechteck(tag, 1);
        painter.drawText(QRect(zelle.x(), 0, zelle.width(), masse_.kopfHoehe), Qt::AlignCenter,
                         masse_.tage[tag - 1]);
    }
    for (int stunde = 1; stunde <= masse_.stunden.size(); ++stunde) {
        const QRect zelle = zellRechteck(1, stunde);
        painter.drawText(QRect(2, zelle.y(), masse_.kopfBreite - 4, zelle.height()), Qt::AlignVCenter | Qt::AlignRight,
                         masse_.stunden[stunde - 1]);
    }
}

void Manuellgitter::zeichneSlot(QPainter& painter, int tag, int stunde) const
{
    const QRect r = zellRechteck(tag, stunde);
    const Planraster* raster = ansicht_.raster;
    if (!raster) {
        Zellzeichner::zeichneLeer(painter, r, false, false);
        return;
    }
    const int i = raster->index(tag, stunde);
    const bool hervor = std::find(markiert_.begin(), markiert_.end(), std::pair{tag, stunde}) != markiert_.end();
    const Setzung* gezeigt = raster->zelle(i).angezeigte();
    Zellzeichner::zeichneSlot(painter, r, gezeigt, raster->art(), raster->gesperrt(i), ansicht_.zeigKopplung, masse_.stil,
                              hervor);
    painter.save();
    // The clip is in widget coordinates, so it comes before the translate. Without the restore
    // below, the next cell would be drawn shifted and cut off.
    painter.setClipRect(r);
    painter.translate(r.topLeft());
    if (gezeigt && gezeigt->kurs() == ansicht_.aktuellerKurs)
        painter.fillRect(QRect(2, r.height() - 2 - masse_.zeichen, r.width() - 2, masse_.zeichen), QColor(0, 160, 0));
    else if (ansicht_.karte)
        zeichneKonfliktzeichen(painter, r.height(), ansicht_.karte->an(tag, stunde), masse_.zeichen);
    painter.restore();
}

void Manuellgitter::mousePressEvent(QMouseEvent* event)
{
    const auto slot = slotAn(event->position().toPoint());
    // Days count from 1, so a first value of 0 means no drag. Pressing another button during a
    // drag lands here too and cancels it.
    start_ = event->button() == Qt::LeftButton ? slot : std::pair{0, 0};
    startTasten_ = event->modifiers();
    emit gedrueckt(nr_, slot.first, slot.second, event->modifiers());
    QWidget::mousePressEvent(event);
}

void Manuellgitter::mouseMoveEvent(QMouseEvent* event)
{
    if (start_.first > 0 && event->buttons().testFlag(Qt::LeftButton)) {
        const auto ueber = slotAn(event->position().toPoint());
        emit zieht(nr_, start_.first, start_.second, ueber.first, ueber.second, startTasten_);
    }
    QWidget::mouseMoveEvent(event);
}

void Manuellgitter::mouseReleaseEvent(QMouseEvent* event)
{
    const auto ziel = slotAn(event->position().toPoint());
    // Clears the start before any signal goes out. The release that follows a double click finds
    // (0, 0), since mouseDoubleClickEvent sets no start, and so reports no drag.
    const auto start = std::exchange(start_, {0, 0});
    if (start.first > 0 && ziel.first > 0 && ziel != start)
        emit gezogen(nr_, start.first, start.second, ziel.first, ziel.second, startTasten_);
    emit losgelassen(nr_);
    QWidget::mouseReleaseEvent(event);
}

void Manuellgitter::mouseDoubleClickEvent(QMouseEvent* event)
{
    const auto [tag, stunde] = slotAn(event->position().toPoint());
    if (tag > 0)
        emit doppelklick(nr_, tag, stunde, event->modifiers());
}

void Manuellgitter::contextMenuEvent(QContextMenuEvent* event)
{
    const auto [tag, stunde] = slotAn(event->pos());
    if (tag > 0)
        emit kontextmenue(nr_, tag, stunde, event->globalPos());
}
