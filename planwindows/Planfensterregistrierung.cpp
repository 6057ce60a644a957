/*
 * Hands the window factory the functions that make plan, overview and distribution windows, filed
 * under their identifiers. It has to run before such a window is requested.
 */
#include "Planfensterregistrierung.h"

#include "Fensterfabrik.h"
#include "Fensterkennung.h"
#include "Planfenster.h"
#include "Records.h"
#include "Uebersichtsfenster.h"
#include "Verteilungsfenster.h"

void registrierePlanfenster()
{
    namespace fk = fensterkennung;
    Fensterfabrik& fabrik = Fensterfabrik::instanz();
    fabrik.registriereElementfenster(fk::plan, [](Element* e) -> QWidget* {
        // The type check makes the static_cast valid, and Planfenster's constructor uses the
        // school at once.
        if (!e->is<Planelement>() || !e->schule())
            return nullptr;
        return new Planfenster(static_cast<Planelement*>(e));
    });
    fabrik.registriereSchulfenster(fk::uebersicht, [](Schule* s, const Fensterangaben& a) -> QWidget* {
        return new Uebersichtsfenster(s, a.art);
    });
    fabrik.registriereSchulfenster(fk::verteilung, [](Schule* s, const Fensterangaben&) -> QWidget* {
        return new Verteilungsfenster(s);
    });
}
