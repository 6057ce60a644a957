/*
 * Ties this view's scroll bars to those of other views, separately for each axis. A setter first
 * cuts the old link of its axis, then verbinde() stores the new target together with its
 * connection, so that stopping can undo both.
 */
#include "SynchroScrollView.h"

#include <QScrollBar>

void SynchroScrollView::setSynchronizedScrollViewHorizontal(QAbstractScrollArea* andere)
{
    stopSynchronizingHorizontal();
    verbinde(horizontal_, horizontalVerbindung_, andere, &QAbstractScrollArea::horizontalScrollBar,
             horizontalScrollBar());
}

void SynchroScrollView::setSynchronizedScrollViewVertikal(QAbstractScrollArea* andere)
{
    stopSynchronizingVertikal();
    verbinde(vertikal_, vertikalVerbindung_, andere, &QAbstractScrollArea::verticalScrollBar, verticalScrollBar());
}

void SynchroScrollView::stopSynchronizingHorizontal()
{
    // Without a link this does nothing, so stopping twice is harmless.
    disconnect(horizontalVerbindung_);
    horizontal_ = nullptr;
}

void SynchroScrollView::stopSynchronizingVertikal()
{
    disconnect(vertikalVerbindung_);
    vertikal_ = nullptr;
}

void SynchroScrollView::verbinde(QPointer<QAbstractScrollArea>& ziel, QMetaObject::Connection& verbindung,
                                 QAbstractScrollArea* andere, QScrollBar* (QAbstractScrollArea::*leiste)() const,
                                 QScrollBar* eigene)
{
    if (!andere)
        return;
    ziel = andere;
    // The own bar is the context object, so the connection ends when either bar is destroyed.
    // Linking alone moves nothing; the position follows at the next change.
    verbindung = connect((andere->*leiste)(), &QScrollBar::valueChanged, eigene, [eigene](int wert) {
        if (eigene->value() != wert)
            eigene->setValue(wert);
    });
}
