#pragma once

#include "Records.h"

// Changes one of the school's rule choices, as an open document does when the user changes the
// preference behind it.
template <class T, class W>
void setzeRegel(Schule* schule, T Regeln::*feld, const W& wert)
{
    Regeln r = schule->regeln();
    r.*feld = wert;
    schule->setzeRegeln(r);
}
