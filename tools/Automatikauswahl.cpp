/*
 * Keeps a stored set of courses and derives the displayed list from it on demand. The filter
 * calls, and in following mode a change of the school's courses, recompute the set through
 * gefiltert(). The coupled-only switch and the sort act only on the copy that kurse() returns, so
 * changing the kind re-sorts the next result but leaves the stored set as it was.
 */
#include "Automatikauswahl.h"

#include "NachNr.h"
#include "Records.h"

#include <algorithm>
#include <limits>

namespace {

const Element* bezug(const Kurs* kurs, int art)
{
    switch (art) {
    case 1: return kurs->angezeigterLehrer();
    case 2: return kurs->angezeigteKlasse();
    case 3: return kurs->kopplung();
    case 4: return kurs->fach();
    default: return kurs->angezeigterRaum();
    }
}

// Courses without the element come first.
int nrOderZuerst(const Element* element)
{
    return element ? element->nr() : std::numeric_limits<int>::min();
}

} // namespace

Automatikauswahl::Automatikauswahl(Schule* schule, std::vector<Kurs*> kurse)
    : schule_(schule), alle_(std::move(kurse))
{
}

void Automatikauswahl::setArt(int art)
{
    art_ = std::clamp(art, 1, 5);
}

void Automatikauswahl::filterAus()
{
    filterAn_ = false;
    element_ = nullptr;
    alle_ = gefiltert();
}

void Automatikauswahl::filterMit(Element* element)
{
    filterAn_ = true;
    element_ = element;
    alle_ = gefiltert();
}

void Automatikauswahl::filterOhne()
{
    filterMit(nullptr);
}

void Automatikauswahl::kurseGeaendert()
{
    if (folgt_) {
        alle_ = gefiltert();
        return;
    }
    // Without following, the set only shrinks: courses that no longer belong to this school leave,
    // and new ones are not added.
    std::erase_if(alle_, [this](const Kurs* k) { return k->schule() != schule_; });
}

void Automatikauswahl::zeige(std::vector<Kurs*> kurse)
{
    alle_ = std::move(kurse);
}

std::vector<Kurs*> Automatikauswahl::gefiltert() const
{
    if (!filterAn_)
        return schule_->kurse().toVector();
    if (element_)
        return element_->alleKurse();
    std::vector<Kurs*> ohne = schule_->kurse().toVector();
    std::erase_if(ohne, [this](const Kurs* k) { return bezug(k, art_) != nullptr; });
    return ohne;
}

std::vector<Kurs*> Automatikauswahl::kurse() const
{
    std::vector<Kurs*> liste = nachNr(alle_);
    if (nurGekoppelt_)
        std::erase_if(liste, [](const Kurs* k) { return !k->kopplung(); });
    // The sort must be stable so that courses with the same element number keep the order nachNr()
    // gave them.
    std::stable_sort(liste.begin(), liste.end(), [this](const Kurs* a, const Kurs* b) {
        return nrOderZuerst(bezug(a, art_)) < nrOderZuerst(bezug(b, art_));
    });
    return liste;
}
