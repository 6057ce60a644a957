#pragma once

#include <QDate>

#include <functional>

// The school days: the days of the week below the school's `maximaleTage` that the holiday test
// does not name. The exports are handed the test by their windows and read no holiday calendar
// of their own; the calendar hands its stored holidays.
class Schultage {
public:
    using Ferientest = std::function<bool(const QDate&)>;

    Schultage(int maximaleTage, Ferientest istFerien);

    bool enthaelt(const QDate& tag) const;
    // The previous or next school day. Where none lies within a year (every day a holiday, or no
    // school days in the week) the given day comes back.
    QDate vor(const QDate& tag) const;
    QDate nach(const QDate& tag) const;

private:
    QDate naechster(const QDate& tag, int schritt) const;

    int maximaleTage_;
    Ferientest istFerien_;
};
