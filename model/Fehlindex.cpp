/*
 * Groups absences under the pair of school id and date. The base class keeps the groups current;
 * this code supplies the key function and turns the date questions into lookups on that ordered
 * key.
 */
#include "Fehlindex.h"

#include "Records.h"

namespace {
using Fehlschluessel = std::pair<std::int64_t, QDate>;

std::optional<Fehlschluessel> fehlschluessel(const Fehl& f)
{
    // Without a school or a valid date an absence has no key and stays out of every group until
    // both are set.
    if (!f.schule() || !f.datum().isValid())
        return std::nullopt;
    return Fehlschluessel{f.schule()->id(), f.datum()};
}
} // namespace

Fehlindex::Fehlindex(store::Context& context)
    : Gruppenindex(context, fehlschluessel)
{
}

const std::vector<Fehl*>& Fehlindex::anDatum(const Schule& schule, const QDate& datum) const
{
    return gruppe({schule.id(), datum});
}

std::vector<Fehl*> Fehlindex::zwischen(const Schule& schule, const QDate& von, const QDate& bis) const
{
    // The range excludes its upper end, so a day is added: up to 5 March asks for keys below 6
    // March.
    return imBereich({schule.id(), von}, {schule.id(), bis.addDays(1)});
}
