/*
 * Supplies windows with their list of elements and tells them what to refresh after a change. One
 * query decides whether the list itself is outdated, the other which rows need redrawing. Both
 * read the change set without altering it.
 */
#include "Planelemente.h"

#include "Change.h"
#include "NachNr.h"
#include "Records.h"

#include <algorithm>

std::vector<Planelement*> planelemente(const Schule* schule, int art)
{
    std::vector<Planelement*> liste;
    // Generic because the three sets hold different element types; each is brought into nr order
    // before it is appended.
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
    // Any other kind gives an empty list. The school is dereferenced unchecked for kinds 1, 2 and
    // 5, so it must not be null there.
    return liste;
}

bool planelementeGeaendert(const store::ChangeSet& aenderungen, int art, const std::vector<Planelement*>& gezeigt)
{
    const auto derArt = [art](const store::Record* r) {
        return (art == 1 && r->is<Lehrer>()) || (art == 2 && r->is<Klasse>()) || (art == 5 && r->is<Raum>());
    };
    // Looks at the whole change set, because a newly inserted element cannot be among those shown
    // yet.
    if (std::any_of(aenderungen.inserted().begin(), aenderungen.inserted().end(), derArt) ||
        std::any_of(aenderungen.deleted().begin(), aenderungen.deleted().end(), derArt))
        return true;
    return std::any_of(gezeigt.begin(), gezeigt.end(), [&](const Planelement* e) {
        return aenderungen.changed(e, Element::Key::nr) || aenderungen.changed(e, Element::Key::kuerzel);
    });
}

namespace {

void mitElementen(const Kurs& k, std::unordered_set<const store::Record*>& r)
{
    r.insert(k.lehrer().begin(), k.lehrer().end());
    r.insert(k.klassen().begin(), k.klassen().end());
    r.insert(k.raeume().begin(), k.raeume().end());
}

} // namespace

std::unordered_set<const store::Record*> betroffenePlanelemente(const store::ChangeSet& aenderungen)
{
    std::unordered_set<const store::Record*> r;
    for (const auto& [record, schluessel] : aenderungen.records()) {
        // Records that are no longer live are neither returned nor followed to their elements.
        if (!record->isLive())
            continue;
        r.insert(record);
        if (record->is<Setzung>()) {
            const auto* s = static_cast<const Setzung*>(record);
            // Added separately from the course's rooms, so it is covered even if that set does not
            // hold it.
            if (s->raum())
                r.insert(s->raum());
            if (s->kurs())
                mitElementen(*s->kurs(), r);
        } else if (record->is<Kurs>()) {
            mitElementen(*static_cast<const Kurs*>(record), r);
        } else if (record->is<Kopplung>()) {
            // A coupling's change, such as a new shown course, can alter the plans of all its
            // courses, so the elements of each are included.
            for (const Kurs* k : static_cast<const Kopplung*>(record)->kurse())
                mitElementen(*k, r);
        }
    }
    return r;
}
