#pragma once

#include "Feldwahl.h"
#include "ModelFwd.h"
#include "Zellstil.h"

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>

#include <vector>

class Papiermass;
class QPainter;

// A printed cell, laid out by its print: lines from the top, each one line high, of boxes side by
// side whose texts are centred in them. A box of width 0 spans the cell; boxes wider together than
// the cell narrow alike to fit it; an empty text leaves its box blank. The cell and each line may be filled; the cell is always outlined.
struct Druckfeld {
    QString text;
    double breite = 0;
};
struct Druckzeile {
    std::vector<Druckfeld> felder;
    QColor fuellung;
};
struct Druckzelle {
    QColor fuellung;
    bool fett = false;
    std::vector<Druckzeile> zeilen;
};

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

    // A printed cell in the given fonts (plain or bold as the cell says), black text, lines
    // `zeilenHoehe` high; a vector text in any PDF.
    static void zeichneDruckzelle(QPainter& painter, const QRectF& rahmen, const Druckzelle& zelle,
                                  const Papiermass& schrift, const Papiermass& fett, double zeilenHoehe);
    // The grey of a free cell the element blocks, on paper.
    static QColor druckGesperrtFarbe() { return QColor(211, 211, 211); }

    // The top-left corner of text `i`, relative to the cell.
    static QPointF textStelle(int i, const Zellstil& stil);

    static QColor gesperrtFarbe() { return QColor(160, 160, 160, 153); }
    static QColor freiFarbe() { return QColor(236, 236, 236, 153); }
};
