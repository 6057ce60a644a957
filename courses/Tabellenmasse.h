#pragma once

#include <QSize>

#include <vector>

// The measures of the distribution tables' windows: cells of the school's plan cell measures,
// the largest and smallest content of a window, and where the value part of a course cell ends.
// The grid has one point between cells. `symbol` is the symbol-toolbar layout; the teacher-class
// table (`lehrerTabelle`) is one point narrower than the subject-class table for the same columns.
namespace tabellenmasse {

QSize zellgroesse(double planBreite, double planWertBreite, double planHoehe, bool symbol);
QSize groessterInhalt(QSize zelle, int spalten, int zeilenSumme, bool symbol, bool lehrerTabelle);
// The title bar's height is added to the smallest height only.
QSize kleinsterInhalt(QSize zelle, bool symbol, bool lehrerTabelle, int titelleiste);
// Whether a click at x (in the grid) falls on the value part of its cell.
bool imWertBereich(double x, int zellBreite, double planWertBreite);

} // namespace tabellenmasse

// The layouts of the course lists: text or symbol toolbar, and one of five column sets, both read
// from the preferences and clamped to the existing variants.
namespace listenlayout {

int nummer(int werkzeugDarstellung, int depSpaltenAnzeige);
// The column identifiers of a layout, left to right.
const std::vector<int>& spalten(int nummer);
// A load window: 27 points per course and the fixed part of its layout.
int depFensterHoehe(int kurse, int nummer);

} // namespace listenlayout
