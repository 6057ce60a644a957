#pragma once

#include "ModelFwd.h"

#include <QString>

#include <vector>

namespace store {
class Context;
}

// Changing the days per week. Lessons on days beyond the new count are never left behind: the
// planner is asked, and either they go (with their substitutions) or the count stays at the last
// day that still holds a lesson.
class Tagesaenderung {
public:
    // The lessons of every plan version on a day beyond the count.
    static std::vector<Setzung*> jenseits(const Schule& schule, int tage);
    // The question's message for the new count.
    static QString frage(int tage);

    // One undo step "Tage pro Woche ändern". A count outside 5 to 7 changes nothing.
    static void aendere(store::Context& context, Schule& schule, int tage, bool loeschen);
};
