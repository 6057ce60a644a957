/*
 * Compares the target load of the version being edited with the actual load that subclasses
 * supply, and formats both and their difference as text.
 */
#include "Records.h"



STORE_ABSTRACT_ENTITY(Sollelement, Planelement, SOLLELEMENT_PROPERTIES)

namespace {
double einfach(double wert)
{
    return static_cast<double>(static_cast<float>(wert));
}
} // namespace

Stunde* Sollelement::aktuelleSollStunde() const
{
    return stundeInWoche(aktuelleWoche());
}

int Sollelement::aktuellerSollWert() const
{
    const Stunde* s = aktuelleSollStunde();
    return s ? s->wert() : 0;
}

double Sollelement::aktuellerGeteilterWert() const
{
    const Stunde* s = aktuelleSollStunde();
    return s ? s->geteilterWert() : 0.0;
}

void Sollelement::setAktuellerSollWert(int wert)
{
    if (Stunde* s = aktuelleSollStunde())
        s->setWert(wert);
}

double Sollelement::restWert() const
{
    // Sums of fractions differ in their last digits: 0.1 + 0.2 and 0.3 are unequal as doubles but
    // the same float, so the rest is exactly 0. A true overload such as -0.25 passes unchanged.
    const double rest = einfach(aktuellerGeteilterWert()) - einfach(istWert());
    return rest > -0.0005 && rest < 0.0 ? 0.0 : rest;
}

QString Sollelement::sollWertString() const
{
    return aktuelleSollStunde() ? wertText(aktuellerGeteilterWert()) : QString();
}

QString Sollelement::istWertString() const
{
    return wertText(istWert());
}

QString Sollelement::restWertString() const
{
    return wertText(restWert());
}

