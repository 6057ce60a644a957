#include "Records.h"

#include <algorithm>

STORE_ENTITY(Stunde, store::Record, STUNDE_PROPERTIES)

double Stunde::geteilterWert() const
{
    // The school's default loads belong to it only through their own relations.
    const Schule* s = schule() ? schule() : lehrerSollSchule() ? lehrerSollSchule() : klassenSollSchule();
    // A damaged file may hold a divisor of 0; such a school divides by 1.
    const int teiler = s ? std::max(1, s->teiler()) : 1;
    return static_cast<double>(wert()) / teiler;
}
