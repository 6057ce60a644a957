#pragma once

#include <QDate>
#include <QDateTime>

// The date helpers of the whole program. A calendar day is a QDate; weekdays
// run from 1 Monday to 7 Sunday. School holidays live in the preferences
// (see Ferienmaske); school days are the days of the week below the school's
// `maximaleTage` that are no holiday.
class Kalender {
public:
    static QDate heute();
    // The local calendar day of an instant, e.g. of a time read from a file.
    static QDate mittagsDatumFuerDate(const QDateTime& zeitpunkt);
    static int wochenTagFuerDate(const QDate& datum);
    // ISO 8601, as German calendars count weeks.
    static int kalenderWocheAusDatum(const QDate& datum);

    static bool ferienAnTag(int tag, int monat, int jahr);
    static bool ferienAnDatum(const QDate& datum);
    // Does nothing, and answers false, for a day that does not exist or where
    // the year's mask is missing or damaged.
    static bool setFerienAnTag(int tag, int monat, int jahr, bool auf);

    static bool istSchultag(const QDate& datum, int maximaleTage);
    // The previous or next school day. Where none lies within a year (every
    // day a holiday, or no school days in the week) the given date comes back.
    static QDate datumVor(const QDate& datum, int maximaleTage);
    static QDate datumNach(const QDate& datum, int maximaleTage);
};
