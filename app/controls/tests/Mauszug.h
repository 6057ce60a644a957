#pragma once

#include "Sperrungsmatrix.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

// A drag over the blocking matrix from one cell to another, as the mouse makes it.
inline void zieheMaus(Sperrungsmatrix& m, int von, int bis)
{
    const auto& g = m.geometrie();
    QTest::mousePress(&m, Qt::LeftButton, {}, g.rechteck(von).center());
    QMouseEvent bewegung(QEvent::MouseMove, g.rechteck(bis).center(), m.mapToGlobal(g.rechteck(bis).center()),
                         Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(&m, &bewegung);
    QTest::mouseRelease(&m, Qt::LeftButton, {}, g.rechteck(bis).center());
}
