/*
 * Turns an element's placed share into a two-colour bar by multiplying the share with the
 * picture's height.
 */
#include "Elementbild.h"

#include "Bildzeichner.h"
#include "Element.h"

#include <QPainter>

QImage prozentImage(const Element& element, QSize groesse)
{
    QImage bild = Bildzeichner::bild(groesse, Qt::transparent);
    const std::optional<double> anteil = element.setzAnteil();
    if (!anteil)
        return bild;
    // More lessons placed than wanted simply fill the whole picture green.
    const double breite = groesse.width();
    const double hoehe = groesse.height();
    const double gruen = *anteil * hoehe;
    QPainter painter(&bild);
    Bildzeichner z(painter, hoehe);
    z.fuelle(QRectF(0, 0, breite, gruen), Bildzeichner::gruen());
    // A share of 0.25 on 20 points gives 5 green below 15 grey; from 1 upwards no grey is left.
    if (gruen < hoehe)
        z.fuelle(QRectF(0, gruen, breite, hoehe - gruen), Bildzeichner::grau());
    return bild;
}
