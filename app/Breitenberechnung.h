#pragma once

#include "Context.h"
#include "ModelFwd.h"

// Keeps the school's number format and plan cell sizes, and the number format and divisor of the
// value transformers, in step with the school's digits, divisor and plan font, for as long as it
// lives. Measuring needs a QGuiApplication.
class Breitenberechnung {
public:
    explicit Breitenberechnung(store::Context& context);

    // Recomputes `wertFormat`, `planHoehe`, `planBreite` and `planWertBreite`; inside the
    // caller's action. Also for an import or a school that has never been measured.
    static void breitenBerechnen(Schule* schule);
    // The value transformers take the school's format and divisor.
    static void formateSetzen(const Schule* schule);

private:
    static void reagiere(const store::Change& change);
    static void gehoert(const store::ChangeSet& changes);

    store::CallbackList<store::Change>::Subscription reaktion_;
    store::Context::Subscription abonnement_;
};
