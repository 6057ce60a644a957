#pragma once

#include <QDate>

#include <functional>

// The school days an export walks or links to: the days of the week below the school's
// `maximaleTage` that the holiday test its window handed over does not name. The writers read
// no holiday calendar of their own.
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
