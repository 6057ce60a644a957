#pragma once

#include <QString>

// The options of one run of the HTML timetable site, handed over by its window when it starts;
// the run reads and writes no preference.
struct Planseitenoptionen {
    QString schulName;
    int planStdProTag = 10;
    bool mitCSS = false;
    bool mitSperrungen = false;
    bool mitInfos = false;
    bool mitTeam = false;
    int codierung = 0;
};
