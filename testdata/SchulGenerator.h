#pragma once

#include "SchulGroesse.h"

class Schule;

namespace store {
class Context;
}

// Builds a whole school of the given size, with every kind of record, through the store: one
// action, after which the undo history is cleared, as if the school had been opened from a file.
// The same size gives the same school on every machine and with every standard library.
class SchulGenerator {
public:
    static Schule* erzeuge(store::Context& context, const SchulGroesse& groesse);
};
