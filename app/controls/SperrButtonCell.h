#pragma once

#include <QColor>

class QPainter;
class QRectF;

// One cell of the blocking matrix: the value (Zellwert) it shows and its picture: free white,
// blocked grey, a lesson a black circle (filled when coupled), a fixed lesson a red square
// (filled when coupled). A value outside 0 to 5 is kept but leaves the picture as it was.
class SperrButtonCell {
public:
    void setSperrWert(int wert);
    int sperrWert() const { return wert_; }

    // Lesson cells lie on `kursFarbe` where one is given (an invalid colour means white).
    void zeichne(QPainter& painter, const QRectF& rechteck, const QColor& kursFarbe = {}) const;

private:
    int wert_ = 0;
    int bild_ = 0; // the value the picture shows
};
