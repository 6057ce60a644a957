/*
 * Keys Version records by school id, year and week, and looks them up by the same triple.
 */
#include "Versionsindex.h"

#include "Records.h"

namespace {
using Versionsschluessel = std::tuple<std::int64_t, int, int>;

std::optional<Versionsschluessel> versionsschluessel(const Version& v)
{
    // The key starts with the school's id, so a record without a school has none.
    if (!v.schule())
        return std::nullopt;
    return Versionsschluessel{v.schule()->id(), v.jahr(), v.nr()};
}
} // namespace

Versionsindex::Versionsindex(store::Context& context)
    : Gruppenindex(context, versionsschluessel)
{
}

Version* Versionsindex::eintrag(const Schule& schule, int jahr, int woche) const
{
    // `jahr` is not reduced here; the caller passes it modulo 5.
    const auto& g = gruppe({schule.id(), jahr, woche});
    return g.empty() ? nullptr : g.front();
}
