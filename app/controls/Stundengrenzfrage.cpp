/*
 * Asks in a window-modal warning box whether to go on although lessons are left out.
 */
#include "Stundengrenzfrage.h"

#include "Stundengrenze.h"

#include <QMessageBox>
#include <QPushButton>

bool stundengrenzeBestaetigt(QWidget* fenster, const QString& titel, int anzahl, int stunden, const QString& folge,
                             const QString& weiter)
{
    if (anzahl <= 0)
        return true;
    QMessageBox frage(QMessageBox::Warning, titel, stundengrenze::text(anzahl, stunden), QMessageBox::NoButton, fenster);
    frage.setInformativeText(folge);
    QPushButton* ja = frage.addButton(weiter, QMessageBox::AcceptRole);
    frage.addButton(QStringLiteral("Abbrechen"), QMessageBox::RejectRole);
    frage.setDefaultButton(ja);
    frage.setWindowModality(Qt::WindowModal);
    frage.exec();
    // Only the accept button gives true; Escape or closing the box counts as the single reject
    // button and gives false.
    return frage.clickedButton() == ja;
}
