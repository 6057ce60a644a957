/*
 * Collects the school's elements of one kind in the order nachNr() gives; an art other than 1, 2
 * or 5 yields an empty list.
 */
#include "Planelemente.h"

#include "NachNr.h"
#include "Records.h"

std::vector<Planelement*> planelemente(const Schule* schule, int art)
{
    std::vector<Planelement*> liste;
    const auto dazu = [&liste](const auto& menge) {
        for (auto* e : nachNr(menge))
            liste.push_back(e);
    };
    if (art == 1)
        dazu(schule->lehrer());
    else if (art == 2)
        dazu(schule->klassen());
    else if (art == 5)
        dazu(schule->raeume());
    return liste;
}
