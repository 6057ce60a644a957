#pragma once

#include "Ferientest.h"

#include <QDate>

// The school days: the days of the week below the school's `maximaleTage` that the holiday test
// does not name. Rules and exports are handed the test (the school's `Regeln::istFerien`) and
// read no holiday calendar of their own.
class Schultage {
public:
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
