/*
 * Adds a toolbar action that opens a school window with arguments worked out at each click.
 */
#include "Druckknopf.h"

#include "Fensterfabrik.h"
#include "Schulfenster.h"

#include <QAction>
#include <QToolBar>

QAction* druckknopf(QToolBar& leiste, Schule* schule, const QString& kennung, std::function<Fensterangaben()> angaben)
{
    QAction* knopf = leiste.addAction(QStringLiteral("Drucken"), &leiste, [schule, kennung, angaben] {
        oeffneSchulfenster(schule, kennung, angaben ? angaben() : Fensterangaben{});
    });
    // Asked once, here: a maker registered later does not enable this button.
    knopf->setEnabled(Fensterfabrik::instanz().hatSchulfenster(kennung));
    return knopf;
}
