#pragma once

#include "Fensterzustand.h"
#include "ModelFwd.h"

#include <QString>

class QWidget;

// Opens a new window of the school by its identifier from any window: made by the subsystem that
// registered it, put into the school's open windows and shown. Null where none opened.
QWidget* oeffneSchulfenster(Schule* schule, const QString& kennung, const Fensterangaben& angaben = {});
// Runs a sheet of the school (a dialog) by its identifier modally on `eltern`: made by the
// subsystem that registered it and gone once it closes. Nothing where none is registered.
void zeigeSchulblatt(Schule* schule, const QString& kennung, const Fensterangaben& angaben, QWidget* eltern);
