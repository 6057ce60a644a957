#pragma once

#include "ModelFwd.h"

#include <array>
#include <vector>

// The statistics period as a table of weeks, built once per period: for every plan version how
// many teaching days of each weekday (holidays left out) and how many weeks it is in force. A
// course's taught lessons are then a sum over its lessons, not a walk over the calendar per
// lesson. Built anew whenever the period, the calendar of versions or the holidays may have
// changed (once per refresh of a list).
class Statistikzeitraum {
public:
    // The period and the holidays of the school's rules, as the course's own count reads them.
    explicit Statistikzeitraum(const Schule& schule);

    // The load value of the lessons held in the period: the lessons (for a course not to be placed,
    // its weekly lessons once per week begun) times the factor, divided by the divisor. 0 for a
    // course that does not count for teachers or an unusable period.
    double unterrichteteStunden(const Kurs& kurs) const;

private:
    bool gueltig_ = false;
    int teiler_ = 1;
    // Index: plan version (0 for dates whose calendar names none), then weekday 1 to 7.
    std::vector<std::array<int, 8>> tage_;
    std::vector<int> wochen_;
};
