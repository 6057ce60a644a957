#pragma once

#include "Kursexport.h"
#include "Optionstabelle.h"
#include "Planseitenoptionen.h"
#include "Vertretungsexport.h"
#include "Vertretungsplanoptionen.h"

#include <QStringList>

class Schule;

// The options of the web and list exports as the planner last set them in their windows. Each
// options value declares its options once, as a table: the preference, the member and the label
// of the control the window builds from the row; a row without a label has no control there (the
// school's name comes from the settings, the substitution export's days from its date pickers). The values are read from the preferences when a run starts or a dialog shows them;
// the writers take them as values.
namespace exportoptionen {

const Optionstabelle<Planseitenoptionen>& planseitentabelle();
const Optionstabelle<Vertretungsseitenoptionen>& vertretungsseitentabelle();
const Optionstabelle<Kursexport::Wahl>& kurstabelle();
const Optionstabelle<Vertretungsexport::Wahl>& vertretungstabelle();

// With the periods a day the school's rules show.
Planseitenoptionen planseiten(const Schule& schule);
Vertretungsseitenoptionen vertretungsseiten();
Kursexport::Wahl kurse();
// Without the holiday calendar, which the window adds.
Vertretungsexport::Wahl vertretungen();
// The eight colours of the style sheet, each valid one as stored, else its default.
QStringList farben();

} // namespace exportoptionen
