/*
 * Tells the window factory how to create the course windows, so that callers can open them through
 * the factory without knowing their classes. It has to run before the first such window is
 * requested.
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

namespace {
// Course windows are found by their course only; they are not remembered.
const QString kursKennung = QStringLiteral("Kurs");
} // namespace

void registriereKursfenster()
{
    Fensterfabrik& f = Fensterfabrik::instanz();
    f.registriereKursfenster([](Kurs* kurs, store::Record* element) -> QWidget* {
        auto* fenster = new Kursfenster(kurs, element);
        // Enlisted under its course before it is shown. The two creators below only construct
        // their window and return it.
        kurs->context()->service<Fenstermenge>().anmelden(kurs, fenster, kursKennung);
        fenster->show();
        return fenster;
    });
    f.registriereSchulfenster(fensterkennung::deputat,
                              [](Schule* schule, const Fensterangaben&) -> QWidget* { return new AlleKurseFenster(schule); });
    // Elements of the kind AndereArt have no such window, so the caller must expect null.
    f.registriereElementfenster(fensterkennung::deputat, [](Element* e) -> QWidget* {
        return e->art() == Element::AndereArt ? nullptr : new DepFenster(e);
    });
}
