/*
 * A list whose rows can be dragged to another place within the same list. `startDrag` packs the
 * selected row numbers into the drag, the enter and move events accept it only if `annehmbar`
 * agrees, and the drop hands the rows and the target to the callback. The list never reorders its
 * own items; that is left to the callback.
 */
#include "Druckliste.h"

#include "Zeilenzug.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>

Druckliste::Druckliste(QWidget* parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::ExtendedSelection);
}

void Druckliste::setzeVerschieben(Verschieben verschieben)
{
    // Until a callback is set, `annehmbar` refuses every drag.
    verschieben_ = std::move(verschieben);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    viewport()->setCursor(Qt::OpenHandCursor);
}

void Druckliste::startDrag(Qt::DropActions)
{
    std::vector<int> zeilen;
    for (const QModelIndex& i : selectionModel()->selectedRows())
        zeilen.push_back(i.row());
    if (zeilen.empty())
        return;
    auto* daten = new QMimeData;
    daten->setData(zeilenzug::mimeTyp, zeilenzug::daten(zeilen));
    auto* zug = new QDrag(this);
    zug->setMimeData(daten);
    // The rows move in the drop; nothing is removed when the drag ends.
    zug->exec(Qt::MoveAction);
}

bool Druckliste::annehmbar(const QMimeData* daten, const QObject* quelle) const
{
    // The data holds bare row numbers, which mean something only in the list they came from, so a
    // drag from another list is refused.
    return verschieben_ && quelle == this && daten && daten->hasFormat(zeilenzug::mimeTyp);
}

void Druckliste::dragEnterEvent(QDragEnterEvent* e)
{
    if (annehmbar(e->mimeData(), e->source()))
        e->acceptProposedAction();
    else
        e->ignore();
}

void Druckliste::dragMoveEvent(QDragMoveEvent* e)
{
    if (annehmbar(e->mimeData(), e->source()))
        e->acceptProposedAction();
    else
        e->ignore();
}

int Druckliste::zielZeile(const QPoint& stelle) const
{
    const QModelIndex i = indexAt(stelle);
    if (!i.isValid())
        return count();
    const QRect r = visualRect(i);
    // The target is a gap between rows: over row 3, the upper half gives 3 and the lower half 4.
    // Below the last row it is `count()`.
    return stelle.y() > r.center().y() ? i.row() + 1 : i.row();
}

void Druckliste::dropEvent(QDropEvent* e)
{
    if (nimmZeilen(e->mimeData(), e->source(), zielZeile(e->position().toPoint())))
        e->acceptProposedAction();
    else
        e->ignore();
}

bool Druckliste::nimmZeilen(const QMimeData* daten, const QObject* quelle, int ziel)
{
    // `count()` itself is allowed, as it means after the last row.
    if (!annehmbar(daten, quelle) || ziel < 0 || ziel > count())
        return false;
    const auto zeilen = zeilenzug::zeilen(daten->data(zeilenzug::mimeTyp), count());
    if (!zeilen)
        return false;
    verschieben_(*zeilen, ziel);
    return true;
}
