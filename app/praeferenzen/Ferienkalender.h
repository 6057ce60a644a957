#pragma once

#include <QDate>

// The school holidays the holiday editor stored in the preferences, a day at a time (see
// Ferienmaske). Rules ask the school's rules (`Regeln::istFerien`), which the program fills from
// here.
class Ferienkalender {
public:
    static bool istFerien(const QDate& datum);
    // Does nothing, and answers false, for a day that does not exist or where
    // the year's mask is missing or damaged.
    static bool setFerienAnTag(int tag, int monat, int jahr, bool auf);
};
