#include "Werkzeugfenster.h"

#include "AutomatikFenster.h"
#include "Fensterfabrik.h"
#include "Fensterkennung.h"
#include "KombiFenster.h"
#include "KomprimierDialog.h"
#include "PlanLoeschFenster.h"
#include "PruefenFenster.h"
#include "Records.h"

void registriereWerkzeugfenster()
{
    Fensterfabrik& fabrik = Fensterfabrik::instanz();
    // From the menu for every course, from a course window or list for the courses handed over.
    fabrik.registriereSchulfenster(fensterkennung::automatik, [](Schule* schule, const Fensterangaben& angaben) {
        return new AutomatikFenster(schule, angaben.kurse.empty() ? schule->kurse().toVector() : angaben.kurse);
    });
    fabrik.registriereSchulfenster(fensterkennung::kombi,
                                   [](Schule* schule, const Fensterangaben&) { return new KombiFenster(schule); });
    fabrik.registriereSchulfenster(fensterkennung::komprimieren,
                                   [](Schule* schule, const Fensterangaben&) { return new KomprimierDialog(schule); });
    fabrik.registriereSchulfenster(fensterkennung::planLoeschen,
                                   [](Schule* schule, const Fensterangaben&) { return new PlanLoeschFenster(schule); });
    fabrik.registriereSchulfenster(fensterkennung::pruefen, [](Schule* schule, const Fensterangaben& angaben) {
        return new PruefenFenster(schule, angaben.pruefArt);
    });
}
