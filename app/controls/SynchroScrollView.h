#pragma once

#include <QMetaObject>
#include <QPointer>
#include <QScrollArea>

// A scroll view that follows another one horizontally and (possibly a third one) vertically, as
// the headers of a plan follow its grid. Two views may follow each other: a position that is
// already equal moves nothing, so they come to rest.
class SynchroScrollView : public QScrollArea {
    Q_OBJECT
public:
    using QScrollArea::QScrollArea;

    // Follows the other view's horizontal position from now on; null only ends the link.
    void setSynchronizedScrollViewHorizontal(QAbstractScrollArea* andere);
    void setSynchronizedScrollViewVertikal(QAbstractScrollArea* andere);
    void stopSynchronizingHorizontal();
    void stopSynchronizingVertikal();

    QAbstractScrollArea* synchronizedScrollViewHorizontal() const { return horizontal_; }
    QAbstractScrollArea* synchronizedScrollViewVertikal() const { return vertikal_; }

private:
    static void verbinde(QPointer<QAbstractScrollArea>& ziel, QMetaObject::Connection& verbindung,
                         QAbstractScrollArea* andere, QScrollBar* (QAbstractScrollArea::*leiste)() const,
                         QScrollBar* eigene);

    QPointer<QAbstractScrollArea> horizontal_;
    QPointer<QAbstractScrollArea> vertikal_;
    QMetaObject::Connection horizontalVerbindung_;
    QMetaObject::Connection vertikalVerbindung_;
};
