#pragma once

#include <algorithm>

// The days (1 Monday to 7 Sunday) and periods (1 to 16) a timetable print shows, each range kept
// in order and within the week.
struct Planbereich {
    int vonTag = 1;
    int bisTag = 5;
    int vonStunde = 1;
    int bisStunde = 10;

    Planbereich geordnet() const
    {
        Planbereich b;
        b.vonTag = std::clamp(std::min(vonTag, bisTag), 1, 7);
        b.bisTag = std::clamp(std::max(vonTag, bisTag), 1, 7);
        b.vonStunde = std::clamp(std::min(vonStunde, bisStunde), 1, 16);
        b.bisStunde = std::clamp(std::max(vonStunde, bisStunde), 1, 16);
        return b;
    }
    int tage() const { return bisTag - vonTag + 1; }
    int stunden() const { return bisStunde - vonStunde + 1; }
    // The place of a cell in a snapshot's list of cells, day by day.
    int index(int tag, int stunde) const { return (tag - vonTag) * stunden() + stunde - vonStunde; }
};
