/*
 * Puts the given colour into the palette's Base role.
 */
#include "TavoTextField.h"

void TavoTextField::setTextColor(const QColor& farbe)
{
    QPalette farben = palette();
    farben.setColor(QPalette::Base, farbe);
    setPalette(farben);
    setAutoFillBackground(true);
}
