#pragma once

#include "Fensterzustand.h"
#include "ModelFwd.h"

#include <QString>

// Opens the print dialog a plan window offers, as the print menu would: a new window of the
// school, shown; nothing while printing is not built.
void oeffneDruckfenster(Schule* schule, const QString& kennung, const Fensterangaben& angaben);
