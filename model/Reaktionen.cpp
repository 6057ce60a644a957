/*
 * Subscribes to a context's changes and passes each one on by the class of its record; records of
 * other classes cause no reaction here.
 */
#include "Reaktionen.h"

#include "Records.h"
#include "Vertretungszaehler.h"

Reaktionen::Reaktionen(store::Context& context)
    : reacting_(context.react([](const store::Change& c) { verteile(c); }))
{
}

void Reaktionen::verteile(const store::Change& change)
{
    // Each class's handler may cast the record to its own type, because only matching records
    // reach it.
    if (change.record->is<Kopplung>())
        Kopplung::reagiere(change);
    if (change.record->is<Kurs>())
        Kurs::reagiere(change);
    if (change.record->is<Setzung>())
        Setzung::reagiere(change);
    if (change.record->is<Schule>())
        Schule::reagiere(change);
    if (change.record->is<Vertretung>()) {
        // Counted first: the record's own reactions change it further.
        Vertretungszaehler::zaehle(change);
        Vertretung::reagiere(change);
    }
}
