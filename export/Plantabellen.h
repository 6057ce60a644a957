#pragma once

#include "Planseitenoptionen.h"

#include <QString>

#include <vector>

class Kurs;
class Planelement;
class Schule;

// The two tables of the timetable site: the week plan of a teacher, class or room (one cell per
// day and period of the plan version being edited) and the table of courses.
class Plantabellen {
public:
    Plantabellen(const Schule& schule, const Planseitenoptionen& optionen) : schule_(schule), optionen_(optionen) {}

    void wochenplan(QString& seite, const Planelement& element) const;
    void kurstabelle(QString& seite, const std::vector<Kurs*>& kurse) const;

private:
    void zelle(QString& seite, const Planelement& element, int tag, int stunde) const;
    void kurszeile(QString& seite, const Kurs& kurs) const;

    const Schule& schule_;
    const Planseitenoptionen& optionen_;
};
