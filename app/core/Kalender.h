#pragma once

#include <QDate>
#include <QDateTime>

// The date helpers of the whole program. A calendar day is a QDate; weekdays
// run from 1 Monday to 7 Sunday. School holidays live in the preferences
// (see Ferienmaske); school days are the days of the week below the school's
// `maximaleTage` that are no holiday (see Schultage).
class Kalender {
public:
    static QDate heute();
    // The local calendar day of an instant, e.g. of a time read from a file.
    static QDate mittagsDatumFuerDate(const QDateTime& zeitpunkt);
    static int wochenTagFuerDate(const QDate& datum);
    // ISO 8601, as German calendars count weeks.
    static int kalenderWocheAusDatum(const QDate& datum);

    // The holidays the holiday editor stored. Rules ask the school's rules (`Regeln::istFerien`),
    // which the program fills from here.
    static bool istFerien(const QDate& datum);
    // Does nothing, and answers false, for a day that does not exist or where
    // the year's mask is missing or damaged.
    static bool setFerienAnTag(int tag, int monat, int jahr, bool auf);
};
