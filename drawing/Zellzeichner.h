#pragma once

#include "Feldwahl.h"
#include "ModelFwd.h"
#include "Zellstil.h"

#include <QColor>
#include <QRectF>

class QPainter;

// Draws one cell of a week plan or overview onto any painter, into the given rectangle: the
// ground (black when highlighted), then the shown lesson in its course colour with up to three
// texts, or the empty slot, shaded where the element blocks it.
class Zellzeichner {
public:
    static void zeichneSetzung(QPainter& painter, const QRectF& rahmen, const Setzung& setzung,
                               const Feldwahl& felder, const Zellstil& stil, bool hervorgehoben);
    static void zeichneLeer(QPainter& painter, const QRectF& rahmen, bool gesperrt, bool hervorgehoben);
    // A slot of a plan of kind `art` (1 teacher, 2 class, 5 room): its shown lesson with the
    // fields of that kind, or the empty slot, shaded where the plan's element blocks it.
    static void zeichneSlot(QPainter& painter, const QRectF& rahmen, const Setzung* angezeigt, int art,
                            bool gesperrt, bool zeigKopplung, const Zellstil& stil, bool hervorgehoben);

    // The top-left corner of text `i`, relative to the cell.
    static QPointF textStelle(int i, const Zellstil& stil);

    static QColor gesperrtFarbe() { return QColor(160, 160, 160, 153); }
    static QColor freiFarbe() { return QColor(236, 236, 236, 153); }
};
