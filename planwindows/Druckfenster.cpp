/*
 * Asks the window factory for a print window and, if it gets one, registers it with the school's
 * Fenstermenge before showing it.
 */
#include "Druckfenster.h"

#include "Context.h"
#include "Fensterfabrik.h"
#include "Fenstermenge.h"
#include "Records.h"

#include <QWidget>

void oeffneDruckfenster(Schule* schule, const QString& kennung, const Fensterangaben& angaben)
{
    if (QWidget* f = Fensterfabrik::instanz().schulfenster(kennung, schule, angaben)) {
        schule->context()->service<Fenstermenge>().anmelden(schule, f, kennung);
        f->show();
    }
}
