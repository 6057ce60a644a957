#pragma once

#include <QRectF>

class Bildzeichner;

// The mark of a cell value in the distribution strips: a dash when free, a grey box when
// blocked, a ring or dot for a lesson (coupled), a red box outline or box when fixed.
namespace verteilungsmarke {

void zeichne(Bildzeichner& z, int wert, const QRectF& kasten, const QRectF& strich);
// The mark of the period slot starting at x in a printed day picture of height h: every printed
// picture, of an element or of a course, draws its marks this size.
void zeichneGedruckt(Bildzeichner& z, int wert, double x, double h);

} // namespace verteilungsmarke
