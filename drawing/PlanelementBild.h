#pragma once

#include "Bildstil.h"
#include "ModelFwd.h"

#include <QColor>
#include <QDate>
#include <QImage>
#include <QSize>

#include <vector>

class Bildzeichner;
class QPainter;

// The small pictures of a teacher's, class's or room's own plan for other windows and prints: a
// day strip for choosing a substitute, half-day strips for the lesson distribution, a day strip
// for its print, and the head of its column in the overview. Each call draws anew from the
// element's grids and lessons; with `mitKursfarbe` the lesson slots take their course colour.
class PlanelementBild {
public:
    explicit PlanelementBild(const Planelement& element);

    // 145 x 17: the day of the substitution in the version in force then, the substituted
    // period marked by a red bar.
    QImage bildFuerVertretung(const Vertretung& vertretung, bool mitKursfarbe) const;
    // 76 x 17: periods 1 to 8 (`vormittag`) or 9 to 16 of the day, version being edited.
    QImage bildFuerVerteilung(bool vormittag, int tag, bool mitKursfarbe) const;
    // The whole day for the printed distribution, without background, its top-left corner at the
    // painter's origin; without `mitSperrung` blocked periods look free.
    void zeichneDruckFuerVerteilung(QPainter& painter, int tag, QSizeF groesse, bool mitSperrung,
                                    bool mitKursfarbe) const;
    // The column head in the overview: "[lessons still to place] [gaps] abbreviation".
    QImage peImage(QSize groesse, const Bildstil& stil) const;
    // The texts of that head without its ground, in an area `hoehe` high whose top-left corner is
    // at the painter's origin.
    void zeichneKopf(QPainter& painter, double hoehe, const Bildstil& stil) const;

private:
    int wertAktuell(int tag, int stunde) const;
    QColor kursfarbe(int wert, const std::vector<Setzung*>& setzungen) const;

    const Planelement& element_;
};
