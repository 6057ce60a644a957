/*
 * Follows changes of the school in two stages. While a value is being set, reagiere() recomputes
 * the number format and plan sizes from digits, divisor and font. The finished change set then
 * reaches gehoert(), which hands format and divisor on to the value transformers. Both callbacks
 * are static and work on the record they are given, so the object holds nothing but its two
 * registrations.
 */
#include "Breitenberechnung.h"

#include "Records.h"
#include "Schriften.h"
#include "Transformerregister.h"
#include "Zahlformat.h"

#include <QStringList>

namespace {

template <class Menge>
void kuerzelDazu(QStringList& kuerzel, const Menge& menge)
{
    for (const Element* e : menge)
        kuerzel << e->kuerzel();
}

} // namespace

Breitenberechnung::Breitenberechnung(store::Context& context)
    : reaktion_(context.react(&Breitenberechnung::reagiere)), abonnement_(context.subscribe(&Breitenberechnung::gehoert))
{
}

void Breitenberechnung::breitenBerechnen(Schule* schule)
{
    // Must come first, because the measuring below reads the new format back from the school.
    schule->setWertFormat(Zahlformat::wertFormat(schule->vorkommaStellen(), schule->nachkommaStellen()));
    QStringList kuerzel;
    kuerzelDazu(kuerzel, schule->lehrer());
    kuerzelDazu(kuerzel, schule->klassen());
    kuerzelDazu(kuerzel, schule->kopplungen());
    kuerzelDazu(kuerzel, schule->faecher());
    kuerzelDazu(kuerzel, schule->raeume());
    const Schriften::PlanMasse masse =
        Schriften::planMasse(Schriften::schrift(schule->planSchrift()), kuerzel, schule->wertFormat(), schule->teiler());
    schule->setPlanHoehe(masse.planHoehe);
    schule->setPlanBreite(masse.planBreite);
    schule->setPlanWertBreite(masse.planWertBreite);
}

void Breitenberechnung::formateSetzen(const Schule* schule)
{
    Transformerregister& register_ = Transformerregister::instanz();
    register_.setzeWertFormat(schule->wertFormat());
    register_.setzeTeiler(schule->teiler());
}

void Breitenberechnung::reagiere(const store::Change& change)
{
    // The type test has to precede both the comparison with Schule's keys and the cast.
    if (change.kind != store::Change::Kind::Set || !change.record->is<Schule>())
        return;
    // None of the fields breitenBerechnen() writes is listed here, so its own changes do not start
    // another round.
    switch (change.key) {
    case Schule::Key::vorkommaStellen:
    case Schule::Key::nachkommaStellen:
    case Schule::Key::teiler:
    case Schule::Key::planSchrift:
        breitenBerechnen(static_cast<Schule*>(change.record));
        break;
    default:
        break;
    }
}

// Also after undo and redo, which bring back an earlier format without a reaction.
void Breitenberechnung::gehoert(const store::ChangeSet& changes)
{
    for (const auto& [record, keys] : changes.records()) {
        // A change set can also name deleted records, whose format must not be passed on.
        if (!record->is<Schule>() || !record->isLive())
            continue;
        // The divisor is tested separately because the format is derived from the digits alone and
        // can stay the same when the divisor changes.
        if (changes.changed(record, Schule::Key::wertFormat) || changes.changed(record, Schule::Key::teiler))
            formateSetzen(static_cast<const Schule*>(record));
    }
}
