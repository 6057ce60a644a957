#include "Fensteroeffner.h"

#include "Fensterfabrik.h"
#include "Fensterkennung.h"
#include "Fenstermenge.h"
#include "Records.h"
#include "VertretungenFenster.h"

#include <QApplication>
#include <QWidget>

namespace {
QWidget* zeige(QWidget* fenster, const store::Record* besitzer, const QString& kennung, QWidget* ersetzt)
{
    if (!fenster)
        return nullptr;
    besitzer->context()->service<Fenstermenge>().anmelden(besitzer, fenster, kennung);
    // With Shift held the old window stays and the new one keeps its own place.
    const bool behalten = QApplication::keyboardModifiers() & Qt::ShiftModifier;
    if (ersetzt && !behalten)
        fenster->move(ersetzt->pos());
    fenster->show();
    if (ersetzt && !behalten)
        ersetzt->close();
    return fenster;
}
} // namespace

namespace fensteroeffner {
QWidget* schulfenster(Schule* schule, const QString& kennung, const Fensterangaben& angaben, QWidget* ersetzt)
{
    return zeige(Fensterfabrik::instanz().schulfenster(kennung, schule, angaben), schule, kennung, ersetzt);
}

// Every open day window of the school selects the substitution whose window opens.
QWidget* wahlfenster(Vertretung* vertretung, QWidget* ersetzt)
{
    if (!vertretung)
        return nullptr;
    if (const Schule* schule = vertretung->schule())
        for (const Fenstermenge::Eintrag& e : vertretung->context()->service<Fenstermenge>().fensterVon(schule))
            if (auto* tag = qobject_cast<VertretungenFenster*>(e.fenster.data()))
                tag->markiere(vertretung);
    return zeige(Fensterfabrik::instanz().vertretungsfenster(fensterkennung::vertretungswahl, vertretung), vertretung,
                 fensterkennung::vertretungswahl, ersetzt);
}
} // namespace fensteroeffner
