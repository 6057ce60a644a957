#pragma once

#include <QString>

// The options every timetable print shares (bold, colour, blocking, head, remark); the dialogs
// offer them as one block and read them in one place.
struct Zellkopfoptionen {
    bool koFett = false;
    bool mehrereFett = false;
    bool mitFarbe = false;
    bool mitSperrung = false;
    bool mitDatum = false;
    bool mitSeite = false;
    QString bemerkung;
};
