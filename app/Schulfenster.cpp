/*
 * Both functions have the factory make a window by its identifier; one leaves it open among the
 * school's windows, the other runs it modally and destroys it before returning.
 */
#include "Schulfenster.h"

#include "Context.h"
#include "Fensterfabrik.h"
#include "Fenstermenge.h"
#include "Records.h"

#include <QDialog>
#include <QPointer>

QWidget* oeffneSchulfenster(Schule* schule, const QString& kennung, const Fensterangaben& angaben)
{
    QWidget* fenster = Fensterfabrik::instanz().schulfenster(kennung, schule, angaben);
    if (!fenster)
        return nullptr;
    schule->context()->service<Fenstermenge>().anmelden(schule, fenster, kennung);
    fenster->show();
    return fenster;
}

void zeigeSchulblatt(Schule* schule, const QString& kennung, const Fensterangaben& angaben, QWidget* eltern)
{
    QWidget* fenster = Fensterfabrik::instanz().schulfenster(kennung, schule, angaben);
    // Guarded: the window it runs on may close, and take the sheet with it, while it runs.
    const QPointer<QDialog> blatt = qobject_cast<QDialog*>(fenster);
    if (!blatt) {
        // Reached with null, where delete does nothing, or with a window that is no dialog.
        delete fenster;
        return;
    }
    // The flags are passed along because `setParent` alone would clear them and embed the dialog
    // in `eltern` as a plain child.
    blatt->setParent(eltern, blatt->windowFlags());
    blatt->exec();
    // Null if the parent's end has already destroyed the dialog, so it is not deleted twice.
    delete blatt.data();
}
