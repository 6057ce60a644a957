/*
 * Describes each planning tool once, with its identifier, window number, maker and menu entry, and
 * hands the descriptions to Fensterarten. The makers are plain functions of one signature, taking
 * the school and the details of the opening. The checks are entered first, one row per check with
 * a shared maker; the other tools follow as one list.
 */
#include "Werkzeugregistrierung.h"

#include "AutomatikFenster.h"
#include "Fensterarten.h"
#include "Fensterkennung.h"
#include "KombiFenster.h"
#include "KomprimierDialog.h"
#include "PlanLoeschFenster.h"
#include "Planpruefung.h"
#include "PruefenFenster.h"
#include "Records.h"

#include <set>
#include <stdexcept>

namespace {

namespace fk = fensterkennung;
using Menue = Menueeintrag::Menue;
using Befehl = Menueeintrag::Befehl;

// One maker serves every check; the number in the details, set by registrierePruefarten(), decides
// which one the window runs.
QWidget* pruefenfenster(Schule* schule, const Fensterangaben& angaben)
{
    return new PruefenFenster(schule, angaben.pruefArt);
}

// From the menu for every course, from a course window or list for the courses handed over.
QWidget* automatikfenster(Schule* schule, const Fensterangaben& angaben)
{
    return new AutomatikFenster(schule, angaben.kurse.empty() ? schule->kurse().toVector() : angaben.kurse);
}

// Maker for windows that need nothing but the school; the details are ignored. Fenster must be a
// QWidget that can be built from a Schule pointer alone.
template <class Fenster>
QWidget* nurSchule(Schule* schule, const Fensterangaben&)
{
    return new Fenster(schule);
}

} // namespace

void registrierePruefarten(const std::vector<Pruefart>& arten)
{
    // This pass only compares the numbers within the list, so a duplicate throws before any row is
    // entered.
    std::set<int> nummern;
    for (const Pruefart& p : arten)
        if (!nummern.insert(p.nummer).second)
            throw std::logic_error(QStringLiteral("Prüfung %1 doppelt: %2").arg(p.nummer).arg(p.titel).toStdString());
    for (const Pruefart& p : arten) {
        // These details go with the row and so reach pruefenfenster(), which reads the number from
        // them.
        Fensterangaben a;
        a.pruefArt = p.nummer;
        Fensterarten::registriere(
            Fensterart::schuleMit(fk::pruefen, p.fensterArt, Fensterart::Merkmal::pruefArt, a, pruefenfenster)
                .imMenue(Menue::Planung, QStringLiteral("Prüfen"), p.titel, 310 + p.nummer));
    }
}

// Menu ranks: see Menuetabelle.h.
void registriereWerkzeugfenster()
{
    registrierePruefarten(Planpruefung::arten());
    const Menue p = Menue::Planung;
    // The ranks leave room between the tools: 210 to 230 here, 310 plus the number for the checks,
    // then 410. Only the combination window has a window number of its own, 39; the others pass 0.
    Fensterarten::registriere({
        Fensterart::schule(fk::automatik, 0, automatikfenster).imMenue(p, {}, QStringLiteral("Automatisch setzen …"), 210),
        Fensterart::schule(fk::komprimieren, 0, nurSchule<KomprimierDialog>)
            .imMenue(p, {}, QStringLiteral("Komprimieren …"), 220, {}, Befehl::Komprimieren),
        Fensterart::schule(fk::planLoeschen, 0, nurSchule<PlanLoeschFenster>)
            .imMenue(p, {}, QStringLiteral("Pläne löschen …"), 230),
        // Brought to the front rather than opened twice.
        Fensterart::schule(fk::kombi, 39, nurSchule<KombiFenster>)
            .imMenue(p, {}, QStringLiteral("Kombinationen von Kopplungen …"), 410, {}, Befehl::Kombination),
    });
}
