#pragma once

#include "ModelFwd.h"

#include <QDate>

// Which classes of a lesson are there on a date, as substitution planning judges it while it
// writes or takes back the absence of one class.
class Vertretungsumfeld {
public:
    // The classes of the lesson's course that are not absent then; `auchAbwesend` counts as absent
    // whatever its absences say (the class whose absence is being written or taken back).
    static int anwesendeKlassen(const Setzung* setzung, const QDate& datum, const Klasse* auchAbwesend = nullptr);
    // The course has classes and none of them is there.
    static bool alleKlassenFehlenAnDatum(const Setzung* setzung, const QDate& datum,
                                         const Klasse* auchAbwesend = nullptr);

private:
    static bool fehltAnDatum(const Planelement* element, const QDate& datum, int stunde);
};
