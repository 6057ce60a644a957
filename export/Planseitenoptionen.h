#pragma once

#include <QString>

// The options of one run of the HTML timetable site, read from the preferences once when it
// starts; the run writes none of them.
struct Planseitenoptionen {
    QString schulName;
    int planStdProTag = 10;
    bool mitCSS = false;
    bool mitSperrungen = false;
    bool mitInfos = false;
    bool mitTeam = false;
    int codierung = 0;

    static Planseitenoptionen ausEinstellungen();
};
