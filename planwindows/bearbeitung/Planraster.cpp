/*
 * Keeps the lessons and block flags of one plan element slot by slot and works out which slots
 * need drawing again. betroffen() tells whether a change concerns the plan at all; it also looks
 * at the cells of the last fill, so it has to run before fuelle() replaces them. fuelle() rebuilds
 * the cells from the model and compares each with its predecessor through zelleBetroffen().
 */
#include "Planraster.h"

#include "Change.h"
#include "Rastergrenzen.h"
#include "Records.h"

#include <algorithm>

namespace {

bool betrifftSetzung(const store::ChangeSet& a, const Setzung* s)
{
    const Kurs* k = s->kurs();
    return a.changed(s) || (k && (a.changed(k) || (k->kopplung() && a.changed(k->kopplung()))));
}

} // namespace

Planraster::Planraster(Planelement* element, int tage, int stunden)
    : element_(element)
    , art_(element->art())
    , tage_(rastergrenzen::tage(tage))
    , stunden_(rastergrenzen::stunden(stunden))
    , zellen_(static_cast<std::size_t>(tage_ * stunden_))
    , gesperrt_(zellen_.size(), false)
{
}

int Planraster::index(int tag, int stunde) const
{
    if (tag < 1 || tag > tage_ || stunde < 1 || stunde > stunden_)
        return -1;
    // With 5 days, day 3 of period 2 is (2 - 1) * 5 + 3 - 1 = 7; tagVon(7) and stundeVon(7) lead
    // back to 3 and 2.
    return (stunde - 1) * tage_ + tag - 1;
}

bool Planraster::zeigt(const Setzung* s) const
{
    return art_ != 5 || s->raum() == element_;
}

bool Planraster::betroffen(const store::ChangeSet& a) const
{
    const Schule* schule = element_->schule();
    if (a.changed(element_) || (schule && a.changed(schule, Schule::Key::aktuelleWoche)))
        return true;
    if (const Sperrung* g = element_->aktuelleSperrung(); g && a.changed(g))
        return true;
    for (const Kurs* k : element_->alleKurse())
        if (a.changed(k) || (k->kopplung() && a.changed(k->kopplung())))
            return true;
    // A lesson that has since moved to a course outside alleKurse() is still in the cells and is
    // caught here.
    for (const Gitterzelle& z : zellen_)
        for (const Setzung* s : z.setzungen)
            if (a.changed(s))
                return true;
    return false;
}

std::vector<int> Planraster::fuelle(const store::ChangeSet* aenderung)
{
    std::vector<Gitterzelle> alt(zellen_.size());
    alt.swap(zellen_);
    const std::vector<bool> altGesperrt = gesperrt_;
    for (Kurs* k : element_->alleKurse())
        for (Setzung* s : k->aktuelleSetzungen()) {
            const int i = index(s->tag(), s->stunde());
            if (i >= 0 && zeigt(s))
                zellen_[static_cast<std::size_t>(i)].setzungen.push_back(s);
        }
    const Sperrung* gitter = element_->aktuelleSperrung();
    std::vector<int> neuZuZeichnen;
    for (std::size_t i = 0; i < zellen_.size(); ++i) {
        // Sorting by address gives both fills the same order, so the comparison in
        // zelleBetroffen() reacts to a different set of lessons and not to the order the model
        // delivers them in.
        std::sort(zellen_[i].setzungen.begin(), zellen_[i].setzungen.end());
        const int n = static_cast<int>(i);
        gesperrt_[i] = gitter && gitter->wertAnTag(tagVon(n), stundeVon(n)) == 1;
        if (!aenderung || zelleBetroffen(i, alt[i], altGesperrt[i], *aenderung))
            neuZuZeichnen.push_back(n);
    }
    return neuZuZeichnen;
}

bool Planraster::zelleBetroffen(std::size_t i, const Gitterzelle& alt, bool altGesperrt,
                                const store::ChangeSet& a) const
{
    const Gitterzelle& neu = zellen_[i];
    if (neu.setzungen != alt.setzungen || gesperrt_[i] != altGesperrt)
        return true;
    // The slot can hold the same lessons and still need drawing, because a lesson, its course or
    // the coupling changed.
    return std::any_of(neu.setzungen.begin(), neu.setzungen.end(),
                       [&a](const Setzung* s) { return betrifftSetzung(a, s); });
}
