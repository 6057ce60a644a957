#pragma once

#include "ModelFwd.h"

#include <QDate>

// Which classes of a lesson are there on a date, as substitution planning judges it while it
// writes or takes back the absence of one class: that absence can be counted in or out whatever
// its mask says yet, so that a change is judged before and after it, in either order of writing
// the mask.
class Vertretungsumfeld {
public:
    // How the absence being changed counts for the lesson's period; the class's other absences
    // count as stored.
    struct Annahme {
        const Fehl* fehl = nullptr;
        bool fehlt = true;
    };

    static int anwesendeKlassen(const Setzung* setzung, const QDate& datum, Annahme annahme);
    static int anwesendeKlassen(const Setzung* setzung, const QDate& datum);
    // The course has classes and none of them is there.
    static bool alleKlassenFehlenAnDatum(const Setzung* setzung, const QDate& datum, Annahme annahme);

private:
    static bool fehltAnDatum(const Planelement* element, const QDate& datum, int stunde, Annahme annahme);
};
