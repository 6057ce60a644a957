/*
 * Gives the window factory one maker function for each kind of window about courses, loads,
 * statistics and distribution tables. The factory calls a maker when such a window is wanted, and
 * a maker may answer with null to refuse an element. The course window's maker also registers and
 * shows its window, while the others only construct theirs.
 */
#include "Kursregister.h"

#include "AlleKurseFenster.h"
#include "Context.h"
#include "DepFenster.h"
#include "Fensterfabrik.h"
#include "Fensterkennung.h"
#include "Fenstermenge.h"
#include "Kursfenster.h"
#include "Records.h"
#include "StatistikVonBisController.h"
#include "Statistikfenster.h"
#include "Tabellenfenster.h"

namespace {
// Course windows are found by their course only; they are not remembered.
const QString kursKennung = QStringLiteral("Kurs");
} // namespace

void registriereKursfenster()
{
    Fensterfabrik& f = Fensterfabrik::instanz();
    f.registriereKursfenster([](Kurs* kurs, store::Record* element) -> QWidget* {
        auto* fenster = new Kursfenster(kurs, element);
        kurs->context()->service<Fenstermenge>().anmelden(kurs, fenster, kursKennung);
        fenster->show();
        return fenster;
    });
    f.registriereSchulfenster(fensterkennung::deputat,
                              [](Schule* schule, const Fensterangaben&) -> QWidget* { return new AlleKurseFenster(schule); });
    // The same identifier is registered for the school and for elements: without an element it
    // means the list of all courses, with one the courses of that element.
    f.registriereElementfenster(fensterkennung::deputat, [](Element* e) -> QWidget* {
        return e->art() == Element::AndereArt ? nullptr : new DepFenster(e);
    });
    // The maker keeps a reference to art, so the entries of Statistikart::alle() have to live as
    // long as the factory uses it.
    for (const Statistikart& art : Statistikart::alle())
        f.registriereSchulfenster(art.kennung, [&art](Schule* schule, const Fensterangaben&) -> QWidget* {
            return new Statistikfenster(schule, art);
        });
    f.registriereSchulfenster(fensterkennung::statistikVonBis,
                              [](Schule*, const Fensterangaben&) -> QWidget* { return new StatistikVonBisController; });
    // A table without rows gets no window.
    for (const bool fachorientiert : {true, false})
        f.registriereElementfenster(fachorientiert ? fensterkennung::uvTabelle : fensterkennung::lkTabelle,
                                    [fachorientiert](Element* e) -> QWidget* {
                                        // The type is checked before the cast. A table whose
                                        // orientation belongs to the other identifier is refused
                                        // as well.
                                        auto* uv = e->is<UV>() ? static_cast<UV*>(e) : nullptr;
                                        if (!uv || uv->fachorientiert() != fachorientiert || !Tabellenfenster::zeigbar(*uv))
                                            return nullptr;
                                        return new Tabellenfenster(uv);
                                    });
}
