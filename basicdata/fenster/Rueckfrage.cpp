/*
 * Builds a modal message box from a list of button labels, blocks until it is answered and turns
 * the clicked button back into its position in that list.
 */
#include "Rueckfrage.h"

#include <QMessageBox>
#include <QPushButton>

#include <vector>

int rueckfrage(QWidget* fenster, const QString& nachricht, const QString& text, const QStringList& knoepfe,
               int standard)
{
    QMessageBox box(QMessageBox::Question, nachricht, nachricht, QMessageBox::NoButton, fenster);
    box.setInformativeText(text);
    box.setWindowModality(Qt::WindowModal);
    std::vector<QPushButton*> gedrueckt;
    for (const QString& k : knoepfe)
        gedrueckt.push_back(box.addButton(k, QMessageBox::ActionRole));
    // `standard` must be an index into `knoepfe`; at() throws for one outside it, and therefore
    // for an empty list.
    box.setDefaultButton(gedrueckt.at(static_cast<std::size_t>(standard)));
    box.exec();
    for (std::size_t i = 0; i < gedrueckt.size(); ++i)
        if (box.clickedButton() == gedrueckt[i])
            return static_cast<int>(i);
    return static_cast<int>(gedrueckt.size()) - 1;
}
