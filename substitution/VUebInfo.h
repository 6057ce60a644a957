#pragma once

#include "ModelFwd.h"

#include <QDate>
#include <QString>

// One row of the substitution overviews: what a day meant for one teacher or class in one period.
struct VUebInfo {
    Planelement* element = nullptr;
    QDate datum;
    int stunde = 0;
    // "fehlt (reason)", "ausgefallen" or "vertritt".
    QString text;
    // Lessons counted for the teacher: the course's factor over the school's divisor, negative
    // for a lesson that fell out, 0 for an absence and in every class row.
    double wert = 0;
    Kurs* kurs = nullptr;
    QString stattString;
    QString verlegtString;
    QString bemString;
    // Class rows: the substitute of a "vertritt" row.
    Lehrer* vLehrer = nullptr;

    // The period's time text on that date.
    QString stundenString() const;
    // By element number, date, period, text.
    static bool vorher(const VUebInfo& a, const VUebInfo& b);
};
