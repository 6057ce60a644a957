/*
 * Copies the preference into a new check box once and from then on writes each toggle back.
 */
#include "Einstellungsschalter.h"

#include "Einstellungen.h"

#include <QCheckBox>

QCheckBox* einstellungsschalter(const QString& titel, const FlagSchluessel& schluessel, QWidget* eltern)
{
    auto* knopf = new QCheckBox(titel, eltern);
    // Set before the connection is made, so that showing the stored value does not write it again.
    knopf->setChecked(Einstellungen::instanz().lies(schluessel));
    // The key is captured by reference and must outlive the check box.
    QObject::connect(knopf, &QCheckBox::toggled,
                     [&schluessel](bool an) { Einstellungen::instanz().setze(schluessel, an); });
    return knopf;
}
