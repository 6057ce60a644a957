#include "Planaktionen.h"

#include "Records.h"

namespace {

// A teacher's or class's plan shows the courses it takes part in; a room's plan chooses nothing.
bool nimmtTeil(const Kurs& kurs, const Planelement* element)
{
    if (const auto* l = dynamic_cast<const Lehrer*>(element))
        return kurs.lehrer().contains(l);
    if (const auto* k = dynamic_cast<const Klasse*>(element))
        return kurs.klassen().contains(k);
    return false;
}

} // namespace

namespace planaktion {

Ausgang anzeigeWaehlen(const Setzung& setzung, const Planelement* element)
{
    Kurs* kurs = setzung.kurs();
    if (!kurs || !kurs->kopplung() || !nimmtTeil(*kurs, element))
        return Ausgang::nichts;
    store::Context::Action action(*kurs->context(), name::anzeigeAendern);
    kurs->kopplung()->setAngezeigterKurs(kurs);
    return Ausgang::ausgefuehrt;
}

} // namespace planaktion
