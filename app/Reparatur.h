#pragma once

#include "ModelFwd.h"

#include <QString>

namespace store {
class Context;
}

// Puts back, without asking, what every window takes for granted in a stored school: fonts, one
// school-wide template per plan version, grids and numbers of every element, sixteen period
// times per version, a calendar without duplicates, no records outside the version range, no
// unusable course colours and slot-order tables with every rank once. It removes before it
// creates and creates only what is missing, so a second run changes nothing. Runs inside the
// caller's action; reports nothing.
class Reparatur {
public:
    static void datenKorrigieren(Schule* schule);

    // The font of a school without one: Helvetica at 13 points, or the system font at that size
    // where Helvetica cannot be made.
    static QString standardSchrift();
    // Whether a stored course colour can be read as a colour.
    static bool istFarbe(const QString& farbe);

private:
    static void schriften(Schule* schule);
    static void vorlagenEinmal(Schule* schule, int wochen);
    static void fehlendeVorlagen(Schule* schule, int wochen);
    static void fehlendeElementdaten(Schule* schule, int wochen);
    static void kursfarben(const Schule* schule);
    static void verwaisteDaten(const Schule* schule, int wochen);
    static void zeiten(Schule* schule, int wochen);
    static void kalender(const Schule* schule);
    static void ausserhalb(const Schule* schule, int wochen);
};
