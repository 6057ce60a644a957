/*
 * Filters the school's teachers or rooms down to those who could take one substitution. The
 * constructor reads slot, plan version and absent elements from the record once, and the checks
 * reuse them, so an object describes the record as it was then and must be rebuilt after a change.
 * liste() runs passt() on each element, which tests absence first, then the kind with its own
 * rules, then whether the slot is free. verlegungen() works separately, from one teacher's edge
 * lessons.
 */
#include "Kandidaten.h"

#include "Records.h"

#include "NachNr.h"

#include <algorithm>

namespace {
template <class T>
bool enthaelt(const std::vector<T*>& menge, const void* e)
{
    return std::find(menge.begin(), menge.end(), e) != menge.end();
}
} // namespace

// datum_ must stay declared before woche_ and tag_, whose initialisers read it. A record without a
// lesson gets period 0, which switches the free check in passt() off.
Kandidaten::Kandidaten(const Vertretung* vertretung)
    : v_(vertretung)
    , datum_(vertretung->datum())
    , stunde_(vertretung->setzung() ? vertretung->setzung()->stunde() : 0)
    , woche_(vertretung->schule() ? vertretung->schule()->versionAnDatum(datum_) : 0)
    , tag_(datum_.isValid() ? datum_.dayOfWeek() : 0)
    , fehlendeLehrer_(vertretung->fehlendeLehrer())
    , fehlendeRaeume_(vertretung->fehlendeRaeume())
{
}

bool Kandidaten::frei(const Planelement* c) const
{
    // Any one of three is enough: free in the plan version, a lesson that has fallen free on this
    // date, or, for teachers, stand-by.
    return c->freiInWoche(woche_, tag_, stunde_) || c->setzungFreiGewordenFuerStunde(stunde_, datum_) ||
           (c->is<Lehrer>() && c->bereitschaftInWoche(woche_, tag_, stunde_));
}

bool Kandidaten::passt(const Planelement* c, const Einstellung& e) const
{
    if (c->fehltAnDatum(datum_, stunde_))
        return false;
    if (e.raeume) {
        // The type tests come first because passtLehrer() is reached through a static_cast.
        if (!c->is<Raum>() || enthaelt(fehlendeRaeume_, c))
            return false;
    } else if (!c->is<Lehrer>() || !passtLehrer(static_cast<const Lehrer*>(c), e)) {
        return false;
    }
    return !(e.freie && stunde_ >= 1) || frei(c);
}

bool Kandidaten::passtLehrer(const Lehrer* l, const Einstellung& e) const
{
    if (e.rand && !l->randInWoche(woche_, tag_, stunde_))
        return false;
    if (enthaelt(fehlendeLehrer_, l))
        return false;
    const Kurs* kurs = v_->setzung() ? v_->setzung()->kurs() : nullptr;
    // The course's own displayed teacher is left out only while von() is empty.
    if (kurs && kurs->angezeigterLehrer() == l && !v_->von())
        return false;
    switch (e.anzeigeArt) {
    case 1:
        return lehrtKlasse(l);
    case 2:
        // Without a course or subject nobody matches, whereas the class filter then lets everybody
        // through.
        return kurs && kurs->fach() && l->faecher().contains(kurs->fach());
    case 3:
        return l->bereitschaftInWoche(woche_, tag_, stunde_);
    default:
        return true;
    }
}

// Teaches one of the lesson's classes in a course of that class alone.
bool Kandidaten::lehrtKlasse(const Lehrer* l) const
{
    const Kurs* kurs = v_->setzung() ? v_->setzung()->kurs() : nullptr;
    if (!kurs || !kurs->angezeigteKlasse())
        return true;
    // A course shared by two classes does not count for either; the teacher needs one with this
    // class alone.
    for (const Klasse* k : kurs->klassen())
        for (const Kurs* eigen : l->kurseMitKlasse(k))
            if (eigen->klassen().size() == 1)
                return true;
    return false;
}

std::vector<Planelement*> Kandidaten::liste(const Einstellung& e) const
{
    std::vector<Planelement*> result;
    const Schule* schule = v_->schule();
    if (!schule)
        return result;
    const auto pruefe = [&](const auto& menge) {
        // Sorting before the filter is what puts the result in order.
        for (auto* c : nachNr(menge))
            if (passt(c, e))
                result.push_back(c);
    };
    if (e.raeume)
        pruefe(schule->raeume());
    else
        pruefe(schule->lehrer());
    return result;
}

std::vector<Kandidaten::Verlegung> Kandidaten::verlegungen(const Lehrer* l) const
{
    std::vector<Verlegung> result;
    const Schule* schule = v_->schule();
    if (!schule)
        return result;
    const std::vector<Setzung*> rand = l->randStundenFuerVertretung(v_);
    const Ferientest istFerien = schule->regeln().istFerien;
    for (int woche = -1; woche <= 2; ++woche)
        for (Setzung* s : rand) {
            // For a substitution on Wednesday (3) and an edge lesson on Monday (1), woche -1 gives
            // 1 - 3 - 7 = -9 days, the Monday of the week before; woche 0 gives -2.
            const QDate r = datum_.addDays(s->tag() - tag_ + 7 * woche);
            const bool moeglich = !s->wirdVertretenAnDatum(r) && !l->vertrittSchonAnDatum(r, s->stunde()) &&
                                  !istFerien(r) && l->freiInWoche(schule->versionAnDatum(r), tag_, stunde_);
            // Impossible moves are listed too, marked by the flag, so each edge lesson yields four
            // entries.
            result.push_back({s, r, moeglich});
        }
    return result;
}
