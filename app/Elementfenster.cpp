/*
 * Gets the window of an element by a window identifier, reusing an open one where possible. The
 * entry points choose the identifier, fixed or from the table of window kinds, and
 * `findeOderOeffne` asks the window set of the element's context before it lets `oeffne` make a
 * window. `oeffne` enters the new window in that same set, which is how later calls find it.
 */
#include "Elementfenster.h"

#include "Context.h"
#include "Fensterarten.h"
#include "Fensterfabrik.h"
#include "Fensterkennung.h"
#include "Fenstermenge.h"
#include "Records.h"

#include <QWidget>

QWidget* Elementfenster::grdatFenster(Element* element)
{
    return findeOderOeffne(element, fensterkennung::grunddaten);
}

QWidget* Elementfenster::depFenster(Element* element)
{
    return findeOderOeffne(element, fensterkennung::deputat);
}

QWidget* Elementfenster::uvFenster(Element* element)
{
    return findeOderOeffne(element, fensterkennung::uvTabelle);
}

QWidget* Elementfenster::lkFenster(Element* element)
{
    return findeOderOeffne(element, fensterkennung::lkTabelle);
}

QWidget* Elementfenster::planFenster(Planelement* element)
{
    return findeOderOeffne(element, fensterkennung::plan);
}

QWidget* Elementfenster::inSpalte(Element* element, int spalte)
{
    for (const Fensterart& f : Fensterarten::alle())
        if (f.elementplatz.spalte == spalte && f.fuer(*element))
            return findeOderOeffne(element, *f.kennung);
    return nullptr;
}

QWidget* Elementfenster::oeffne(Element* element, const QString& kennung)
{
    QWidget* fenster = Fensterfabrik::instanz().elementfenster(kennung, element);
    // Leaves before registering, so the set never receives a null window from here.
    if (!fenster)
        return nullptr;
    element->context()->service<Fenstermenge>().anmelden(element, fenster, kennung);
    fenster->show();
    return fenster;
}

QWidget* Elementfenster::findeOderOeffne(Element* element, const QString& kennung)
{
    if (QWidget* offen = element->context()->service<Fenstermenge>().letztesFenster(element, kennung)) {
        // Brings back a window that was hidden; for a visible one this changes nothing.
        offen->show();
        return offen;
    }
    return oeffne(element, kennung);
}
