#pragma once

#include "Planseitenoptionen.h"
#include "Vertretungsplanoptionen.h"

#include <QStringList>

// The options of the web exports as the planner last set them in their windows, read from the
// preferences when a run starts or a dialog shows them; the writers take them as values.
namespace exportoptionen {

Planseitenoptionen planseiten();
Vertretungsseitenoptionen vertretungsseiten();
// The eight colours of the style sheet, each valid one as stored, else its default.
QStringList farben();

} // namespace exportoptionen
