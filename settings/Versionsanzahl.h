#pragma once

#include "ModelFwd.h"

namespace store {
class Context;
}

// Changes the number of plan versions. Fewer versions delete, without a question, every record of
// the removed ones, placed lessons included; more versions get their loads at 0, their period
// titles "1. Stunde" to "16. Stunde" and, in every grid, the user's blocks of the version being
// edited. Always one undo step "Maximale Versionszahl ändern", which brings everything back.
class Versionsanzahl {
public:
    static constexpr int hoechste = 53;

    static void setze(store::Context& context, Schule& schule, int anzahl);

private:
    static void entferneAb(store::Context& context, int erste);
    static void erzeuge(Schule& schule, int woche);
};
