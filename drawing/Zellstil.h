#pragma once

#include <QFont>

// The look of every plan cell, given by the caller: windows, prints and picture exports each pass
// their own font and sizes, and the switches the planner chose.
struct Zellstil {
    QFont schrift;
    // One text column (the school's `planBreite`) and one text line (`planHoehe`), in points.
    double spaltenBreite = 0;
    double zeilenHoehe = 0;
    // The texts stacked instead of side by side.
    bool untereinander = false;
    // The third text is drawn only while rooms are shown.
    bool raumAnzeigen = false;
    // Bold texts for coupled courses, and for courses with several teachers or classes.
    bool gekoppelteFett = false;
    bool mehrereFett = false;
};
