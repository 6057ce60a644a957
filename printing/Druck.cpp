#include "Druck.h"

#include "Druckmaler.h"

#include <QPainter>

#include <algorithm>
#include <utility>

Druck::Druck(Druckgrundlage grundlage, Druckkopf kopf) : grundlage_(std::move(grundlage)), kopf_(kopf) {}

int Druck::plane(const QRectF& druckbereich)
{
    mass_.druckbereich = druckbereich;
    mass_.linkerRand = grundlage_.linkerRand;
    mass_.obererRand = grundlage_.obererRand;
    mass_.zeilenHoehe = grundlage_.zeilenHoehe > 0 ? grundlage_.zeilenHoehe : 12;
    const double verfuegbar = mass_.nutzbareBreite();
    const double noetig = breiteFuer(verfuegbar);
    faktor_ = 1;
    if (noetig > verfuegbar && druckbereich.width() > 0) {
        faktor_ = druckbereich.width() / (druckbereich.width() - verfuegbar + noetig);
        const QRectF& d = druckbereich;
        mass_.druckbereich = QRectF(d.x() / faktor_, d.y() / faktor_, d.width() / faktor_, d.height() / faktor_);
    }
    seiten_ = std::max(1, planeSeiten(mass_));
    return seiten_;
}

void Druck::zeichne(QPainter& painter, int seite) const
{
    painter.save();
    painter.scale(faktor_, faktor_);
    Druckmaler maler(painter, grundlage_, mass_, kopf_);
    zeichneSeite(maler, seite);
    painter.restore();
}

double Druck::breiteFuer(double)
{
    return 0;
}
