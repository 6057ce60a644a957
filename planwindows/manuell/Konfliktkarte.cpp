/*
 * Tests one course against each slot of a bounded week grid once, in the constructor, and
 * afterwards only hands out the stored conflict sets.
 */
#include "Konfliktkarte.h"

#include "Kurs.h"
#include "Rastergrenzen.h"

namespace {
// Shared empty set, returned by reference for slots outside the map.
const Konfliktmenge keine;
}

Konfliktkarte::Konfliktkarte(const Kurs& kurs, Raum* raum, bool mitKopplung, int tage, int stunden,
                             const Planstand& stand)
    : tage_(rastergrenzen::tage(tage)), stunden_(rastergrenzen::stunden(stunden))
{
    const bool zumSetzen = kurs.nichtGanzGesetzt();
    mengen_.reserve(static_cast<std::size_t>(tage_ * stunden_));
    for (int stunde = 1; stunde <= stunden_; ++stunde)
        for (int tag = 1; tag <= tage_; ++tag)
            mengen_.push_back(kurs.konflikteAnTag(tag, stunde, raum, mitKopplung, zumSetzen, stand));
}

const Konfliktmenge& Konfliktkarte::an(int tag, int stunde) const
{
    // Without this test, day 6 of a 5-day map would read index 5, which is day 1 of period 2.
    if (tag < 1 || tag > tage_ || stunde < 1 || stunde > stunden_)
        return keine;
    return slot((stunde - 1) * tage_ + tag - 1);
}

const Konfliktmenge& Konfliktkarte::slot(int index) const
{
    if (index < 0 || index >= static_cast<int>(mengen_.size()))
        return keine;
    return mengen_[static_cast<std::size_t>(index)];
}
