/*
 * Keys each substitution by its school's id and date, so that a lookup for one day or a span of
 * days becomes a group or range query of `Gruppenindex`.
 */
#include "Vertretungsindex.h"

#include "Records.h"

namespace {
using Vertretungsschluessel = std::pair<std::int64_t, QDate>;

std::optional<Vertretungsschluessel> vertretungsschluessel(const Vertretung& v)
{
    // A record without a school or valid date gets no key.
    if (!v.schule() || !v.datum().isValid())
        return std::nullopt;
    return Vertretungsschluessel{v.schule()->id(), v.datum()};
}
} // namespace

Vertretungsindex::Vertretungsindex(store::Context& context)
    : Gruppenindex(context, vertretungsschluessel)
{
}

const std::vector<Vertretung*>& Vertretungsindex::anDatum(const Schule& schule, const QDate& datum) const
{
    return gruppe({schule.id(), datum});
}

std::vector<Vertretung*> Vertretungsindex::zwischen(const Schule& schule, const QDate& von, const QDate& bis) const
{
    // The upper key is exclusive, hence the day after `bis`.
    return imBereich({schule.id(), von}, {schule.id(), bis.addDays(1)});
}
