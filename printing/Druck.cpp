/*
 * Fits one print to a page and draws it at a single factor. `plane` settles the factor from the
 * width the derived print asks for, converts the printable rectangle into the print's own units
 * and has the pages counted. `zeichne` draws with that measure and factor, so `plane` must have
 * run before it.
 */
#include "Druck.h"

#include "Druckmaler.h"

#include <QPainter>

#include <algorithm>
#include <utility>

Druck::Druck(Druckgrundlage grundlage, Druckkopf kopf) : grundlage_(std::move(grundlage)), kopf_(kopf) {}

int Druck::plane(const QRectF& druckbereich)
{
    mass_ = Seitenmass{};
    mass_.druckbereich = druckbereich;
    mass_.linkerRand = grundlage_.linkerRand;
    mass_.obererRand = grundlage_.obererRand;
    mass_.zeilenHoehe = grundlage_.zeilenHoehe > 0 ? grundlage_.zeilenHoehe : 12;
    const double verfuegbar = mass_.nutzbareBreite();
    const double noetig = breiteFuer(verfuegbar);
    faktor_ = 1;
    if (noetig > verfuegbar) {
        // The margin keeps its length on paper: the layout fits what is right of it.
        faktor_ = verfuegbar > 0 ? verfuegbar / noetig : 0;
        if (faktor_ < untergrenze()) {
            faktor_ = untergrenze();
            // Asked again only for the state this leaves in the print; the answer is not used.
            breiteFuer(verfuegbar / faktor_);
        }
        const QRectF& d = druckbereich;
        // The painter is later scaled by the factor, so 500 points on paper at 0.8 are 625 units
        // here.
        mass_.druckbereich = QRectF(d.x() / faktor_, d.y() / faktor_, d.width() / faktor_, d.height() / faktor_);
        mass_.faktor = faktor_;
    }
    seiten_ = std::max(1, planeSeiten(mass_));
    return seiten_;
}

double Druck::untergrenze() const
{
    const double punkte = grundlage_.schrift.pointSizeF() > 0 ? grundlage_.schrift.pointSizeF() : 10;
    const double kleinste = punkte * std::clamp(kleinsteSchrift(), 0.01, 1.0);
    // A 10-point font gives 6 / 10 = 0.6; a 5-point one would give 1.2 and is held at 1, as
    // fitting never enlarges.
    return std::min(1.0, kleinsteSchriftPunkte / kleinste);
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

double Druck::kleinsteSchrift() const
{
    return 1;
}
