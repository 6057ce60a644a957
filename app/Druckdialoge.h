#pragma once

#include "Fensterzustand.h"

#include <QString>

// What each tag of the print menu opens: the identifier of its print dialog and the arguments it
// starts with. Tags run from 1 to `anzahl`; other tags open nothing.
class Druckdialoge {
public:
    static constexpr int anzahl = 22;

    // Empty for a tag outside 1 to `anzahl`.
    static QString kennung(int tag);
    // Read at each call: the daily substitution plan starts on today.
    static Fensterangaben angaben(int tag);
};
