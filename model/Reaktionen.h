#pragma once

#include "Context.h"

// The model's own reactions to changes inside an action (a course keeps its displayed teacher
// among its teachers, and the like). Each record class that reacts has a static
// `reagiere(const store::Change&)`; this service, set up for every context of a school, hands
// each change to the class of the changed record. Undo and redo replay the reactions' changes
// from the journal instead of reacting again.
class Reaktionen {
public:
    explicit Reaktionen(store::Context& context);

private:
    static void verteile(const store::Change& change);

    store::CallbackList<store::Change>::Subscription reacting_;
};
