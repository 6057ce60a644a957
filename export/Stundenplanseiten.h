#pragma once

#include "Planseitenoptionen.h"

#include <QString>

class Austauschfortschritt;
class Schule;

// The HTML timetable site: a week plan page for every teacher, class and room, a course table
// for every coupling and subject, the list page of each kind, the table of all courses, the
// index and, when asked, the style sheet, all written anew into the folder the planner chose.
class Stundenplanseiten {
public:
    // Empty when every page was written; otherwise the German reason, and the run stopped there
    // (the index is written only after every page it links).
    static QString exportiere(const Schule& schule, const Planseitenoptionen& optionen, const QString& ordner,
                              Austauschfortschritt& fortschritt);
};
