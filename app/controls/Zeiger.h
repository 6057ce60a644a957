#pragma once

#include <QCursor>
#include <QIcon>
#include <QPoint>
#include <QString>

class QStyle;

// The cursor over a grid tells what a click will do, by edit mode and the keys held: Alt stands
// for Option (set without the coupling, move alone, delete the room only), Ctrl for Command (the
// lessons that could move here), Shift for the swap of two slots.
struct Zeiger {
    // One of our own pictures, or a cursor shape of the system where `bild` is empty.
    QString bild;
    QPoint punkt;
    Qt::CursorShape form = Qt::ArrowCursor;

    static Zeiger fuer(int modus, Qt::KeyboardModifiers tasten, bool uebersicht);
    // The coupling combinations: the grid takes the plan grid's cursor of the mode, the title row
    // only those of set, fix and delete, the conflict column only that of set; elsewhere the arrow.
    enum class Kombispalte { raster, titel, konflikt };
    static Zeiger fuerKombination(int modus, Kombispalte spalte);
    QCursor cursor() const;
    // The picture as a toolbar symbol; for a system cursor a standard symbol of the style.
    QIcon symbol(const QStyle* stil) const;
};
