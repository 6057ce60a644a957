#pragma once

#include "ModelFwd.h"

#include <vector>

namespace store {
class Context;
class Record;
}

// The defaults of substitution planning kept by the settings: the periods a new absence starts
// with (a 16-bit mask, period h at bit 16 - h) and the three lists of marked elements.
class Vertretungsvorgaben {
public:
    // Periods v + 1 to b + 1 of two steppers that count periods from 0; none when v > b.
    static int maskeVonBis(int von, int bis);

    enum class Liste { Bereitschaft, Aufsicht, Standard };
    // The candidates of a list (subjects or teachers) and those marked now.
    static std::vector<store::Record*> kandidaten(const Schule& schule, Liste liste);
    static std::vector<store::Record*> markiert(const Schule& schule, Liste liste);
    // Exactly the chosen candidates are marked afterwards; one undo step.
    static void markiere(store::Context& context, const Schule& schule, Liste liste,
                         const std::vector<store::Record*>& gewaehlt);
    // Gives every teacher the standard subjects; one undo step "Standardfächer übernehmen".
    static void standardfaecherUebernehmen(store::Context& context, const Schule& schule);

private:
    static bool istMarkiert(const store::Record* r, Liste liste);
    static void setzeMarke(store::Record* r, Liste liste, bool an);
};
