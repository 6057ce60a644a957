/*
 * Announces the planning tools in two places: the checks go to Fensterarten with number and menu
 * entry, and the makers that build the windows go to the Fensterfabrik. The checks share one
 * maker, which tells them apart by the pruefArt in the details it is handed.
 */
#include "Werkzeugfenster.h"

#include "AutomatikFenster.h"
#include "Fensterarten.h"
#include "Fensterfabrik.h"
#include "Fensterkennung.h"
#include "KombiFenster.h"
#include "KomprimierDialog.h"
#include "PlanLoeschFenster.h"
#include "Planpruefung.h"
#include "PruefenFenster.h"
#include "Records.h"

#include <set>
#include <stdexcept>

// The numbers are compared in a pass of their own, so a list with a duplicate throws before its
// first check is registered.
void registrierePruefarten(const std::vector<Pruefart>& arten)
{
    std::set<int> nummern;
    for (const Pruefart& p : arten)
        if (!nummern.insert(p.nummer).second)
            throw std::logic_error(QStringLiteral("Prüfung %1 doppelt: %2").arg(p.nummer).arg(p.titel).toStdString());
    for (const Pruefart& p : arten) {
        Fensterart f;
        f.kennung = &fensterkennung::pruefen;
        f.schulArt = p.fensterArt;
        f.merkmal = Fensterart::Merkmal::pruefArt;
        f.angaben.pruefArt = p.nummer;
        // The check's number sets its place in the submenu: check 3 gets rank 313, after check 2
        // with 312.
        f.menueplatz = {Menueeintrag::Menue::Planung, QStringLiteral("Prüfen"), p.titel, {}, 310 + p.nummer};
        Fensterarten::registriere(f);
    }
}

void registriereWerkzeugfenster()
{
    registrierePruefarten(Planpruefung::arten());
    Fensterfabrik& fabrik = Fensterfabrik::instanz();
    // From the menu for every course, from a course window or list for the courses handed over.
    fabrik.registriereSchulfenster(fensterkennung::automatik, [](Schule* schule, const Fensterangaben& angaben) {
        // An empty course list means the whole school, so a caller cannot ask for a window without
        // courses this way.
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
