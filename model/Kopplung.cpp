/*
 * Keeps the shown course of a coupling valid and derives answers from its courses. A change of the
 * course list triggers the repair, while the queries compute their results afresh on each call.
 */
#include "Records.h"

#include "Change.h"
#include "NachNr.h"


#include <algorithm>
#include <set>

STORE_ENTITY(Kopplung, Element, KOPPLUNG_PROPERTIES)

void Kopplung::reagiere(const store::Change& change)
{
    // A record no longer live is left alone. The cast needs changes that belong to a Kopplung.
    if (change.key == Key::kurse && change.record->isLive())
        static_cast<Kopplung*>(change.record)->behalteAngezeigtenKurs();
}

void Kopplung::behalteAngezeigtenKurs()
{
    Kurs* angezeigt = angezeigterKurs();
    if (angezeigt && kurse().contains(angezeigt))
        return;
    const std::vector<Kurs*> alle = nachNr(kurse());
    // Falls back to the first course by `nr`, or to null once the last course has left.
    Kurs* neu = alle.empty() ? nullptr : alle.front();
    if (neu != angezeigt)
        setAngezeigterKurs(neu);
}

bool Kopplung::ganzGesetzt() const
{
    const auto alle = kurse();
    // A course with more lessons placed than wanted has a negative rest and counts as done.
    return std::none_of(alle.begin(), alle.end(), [](const Kurs* k) { return k->restStunden() > 0; });
}

std::vector<Lehrer*> Kopplung::doppelteLehrer() const
{
    std::set<Lehrer*> gesehen;
    std::set<Lehrer*> doppelt;
    // The first sight of a teacher fills `gesehen`, any later one `doppelt`; a third course adds
    // nothing new.
    for (const Kurs* k : kurse())
        for (Lehrer* l : k->lehrer())
            if (!gesehen.insert(l).second)
                doppelt.insert(l);
    return nachNr(std::vector<Lehrer*>(doppelt.begin(), doppelt.end()));
}

std::vector<Fach*> Kopplung::alleFaecher() const
{
    std::set<Fach*> faecher;
    for (const Kurs* k : kurse())
        if (k->fach())
            faecher.insert(k->fach());
    return nachNr(std::vector<Fach*>(faecher.begin(), faecher.end()));
}

