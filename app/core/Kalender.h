#pragma once

#include <QDate>
#include <QDateTime>

// The date helpers of the whole program. A calendar day is a QDate; weekdays
// run from 1 Monday to 7 Sunday. School holidays live in the preferences
// (see Ferienkalender); school days are the days of the week below the school's
// `maximaleTage` that are no holiday (see Schultage).
class Kalender {
public:
    static QDate heute();
    // The local calendar day of an instant, e.g. of a time read from a file.
    static QDate mittagsDatumFuerDate(const QDateTime& zeitpunkt);
    static int wochenTagFuerDate(const QDate& datum);
    // ISO 8601, as German calendars count weeks.
    static int kalenderWocheAusDatum(const QDate& datum);
};
