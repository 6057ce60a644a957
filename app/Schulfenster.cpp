#include "Schulfenster.h"

#include "Context.h"
#include "Fensterfabrik.h"
#include "Fenstermenge.h"
#include "Records.h"

#include <QWidget>

QWidget* oeffneSchulfenster(Schule* schule, const QString& kennung, const Fensterangaben& angaben)
{
    QWidget* fenster = Fensterfabrik::instanz().schulfenster(kennung, schule, angaben);
    if (!fenster)
        return nullptr;
    schule->context()->service<Fenstermenge>().anmelden(schule, fenster, kennung);
    fenster->show();
    return fenster;
}
