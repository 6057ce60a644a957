#include "Reaktionen.h"

#include "Records.h"

Reaktionen::Reaktionen(store::Context& context)
    : reacting_(context.react([](const store::Change& c) { verteile(c); }))
{
}

void Reaktionen::verteile(const store::Change& change)
{
    if (change.record->is<Kopplung>())
        Kopplung::reagiere(change);
    if (change.record->is<Kurs>())
        Kurs::reagiere(change);
    if (change.record->is<Setzung>())
        Setzung::reagiere(change);
    if (change.record->is<Schule>())
        Schule::reagiere(change);
    if (change.record->is<Vertretung>())
        Vertretung::reagiere(change);
}
