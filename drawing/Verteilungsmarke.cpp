/*
 * Picks shape and colour for a grid value: 0 fills the dash, 1 to 5 use the box, others draw
 * nothing.
 */
#include "Verteilungsmarke.h"

#include "Bildzeichner.h"

void verteilungsmarke::zeichne(Bildzeichner& z, int wert, const QRectF& kasten, const QRectF& strich)
{
    switch (wert) {
    case 0: z.fuelle(strich, Qt::black); break;
    case 1: z.fuelle(kasten, Bildzeichner::grau()); break;
    case 2: z.kreis(kasten, Qt::black, false); break;
    case 3: z.kreis(kasten, Qt::black, true); break;
    case 4: z.rahmen(kasten, Bildzeichner::rot()); break;
    case 5: z.fuelle(kasten, Bildzeichner::rot()); break;
    default: break;
    }
}

void verteilungsmarke::zeichneGedruckt(Bildzeichner& z, int wert, double x, double h)
{
    // At h = 12 the box spans 2 to 12 and the dash lies at 6.
    zeichne(z, wert, QRectF(x, 2, h - 2, h - 2), QRectF(x, h / 2, h - 2, 1));
}
