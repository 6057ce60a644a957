#pragma once

#include <QCursor>
#include <QPoint>
#include <QString>

// The cursor over a grid tells what a click will do, by edit mode and the keys held: Alt stands
// for Option (set without the coupling, move alone, delete the room only), Ctrl for Command (the
// lessons that could move here), Shift for the swap of two slots.
struct Zeiger {
    // One of our own pictures, or a cursor shape of the system where `bild` is empty.
    QString bild;
    QPoint punkt;
    Qt::CursorShape form = Qt::ArrowCursor;

    static Zeiger fuer(int modus, Qt::KeyboardModifiers tasten, bool uebersicht);
    QCursor cursor() const;
};
