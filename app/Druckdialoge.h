#pragma once

#include "Fensterzustand.h"

#include <QString>

// What each tag of the print menu opens: the identifier of its print dialog and the arguments it
// starts with, from the rows the prints registered. Other tags open nothing.
class Druckdialoge {
public:
    // The number of registered prints; their tags run from 1.
    static int anzahl();

    // Empty for a tag no print has.
    static QString kennung(int tag);
    // Read at each call: the daily substitution plan starts on today.
    static Fensterangaben angaben(int tag);
};
