#include "Druck.h"

#include "Druckmaler.h"

#include <algorithm>
#include <utility>

Druck::Druck(Druckgrundlage grundlage, Druckkopf kopf) : grundlage_(std::move(grundlage)), kopf_(kopf) {}

int Druck::plane(const QRectF& druckbereich)
{
    mass_.druckbereich = druckbereich;
    mass_.linkerRand = grundlage_.linkerRand;
    mass_.obererRand = grundlage_.obererRand;
    mass_.zeilenHoehe = grundlage_.zeilenHoehe > 0 ? grundlage_.zeilenHoehe : 12;
    seiten_ = std::max(1, planeSeiten(mass_));
    return seiten_;
}

void Druck::zeichne(QPainter& painter, int seite) const
{
    Druckmaler maler(painter, grundlage_, mass_, kopf_);
    zeichneSeite(maler, seite);
}
