#pragma once

#include "ModelFwd.h"

#include <QDate>

namespace store {
class Context;
}

// Brings a school that was just opened or created into the state every window relies on: dense
// order numbers, lesson numbers by cell, shown members of courses, no stale combination cells or
// orphaned couplings, the repaired school-wide records, and the plan version in force today as
// the current one. Runs inside the caller's action; reports nothing.
class Ladedurchgang {
public:
    static void ladeDaten(Schule* schule, const QDate& heute);

    // The number of a placed lesson: two lessons share it exactly when they stand in the same
    // cell of the same plan version.
    static int setzungsNr(int woche, int tag, int stunde) { return 150 * woche + 20 * tag + stunde; }

private:
    static void kurseVorbereiten(const Schule* schule);
    static void entferneKombis(const Schule* schule);
    static void entferneVerwaisteKopplungen(store::Context& context);
    static void setzeAktuelleWoche(Schule* schule, const QDate& heute);
};
