#pragma once

#include "Bildstil.h"
#include "ModelFwd.h"

#include <QImage>
#include <QSize>

class QPainter;

// The cells of the course tables and of the coupling table, and a course's day strip for the
// printed distribution, drawn from the records in the caller's style.
class Kursbilder {
public:
    // A course in a subject-ordered table: its value left of a divider, its shown teacher (or
    // with `mitKopplung` its coupling) right of it; bold when coupled, italic when asked. A null
    // picture while the school has no plan font.
    static QImage uvImage(const Kurs& kurs, QSize groesse, bool mitKopplung, bool inItalic, const Bildstil& stil);
    // The same in a teacher- or class-ordered table, naming the subject.
    static QImage lkImage(const Kurs& kurs, QSize groesse, bool mitKopplung, bool inItalic, const Bildstil& stil);
    // The head of a subject's row.
    static QImage uvImage(const Fach& fach, QSize groesse, const Bildstil& stil);
    // The head of a teacher's or class's row: the load still to give, red when overdrawn, left of
    // a divider, the abbreviation right of it.
    static QImage uvImage(const Sollelement& element, QSize groesse, const Bildstil& stil);
    // A coupling in the coupling table, with its subjects when `mitFaechern`; underlined when its
    // lessons there are fixed, red while not all of its lessons are placed.
    static QImage kombiImage(const Kopplung& kopplung, QSize groesse, bool mitFixiert, bool mitFaechern,
                             const Bildstil& stil);
    // One day (1 to 7) of the course's current grid as 16 symbols for the printed distribution,
    // without background, its top-left corner at the painter's origin.
    static void zeichneDruckFuerVerteilungAnTag(QPainter& painter, const Kurs& kurs, int tag, QSizeF groesse);

private:
    static QImage tabellenBild(const Kurs& kurs, QSize groesse, bool mitKopplung, bool inItalic,
                               const Element* benannt, const Bildstil& stil);
};
