/*
 * Does the date arithmetic of a month sheet and writes holidays and plan versions. A month is a
 * single index, from which year, month and first Monday follow.
 */
#include "Kalenderblatt.h"

#include "Context.h"
#include "Kalender.h"
#include "Schule.h"

#include <algorithm>

int Kalenderblatt::monatsIndex(const QDate& datum)
{
    return begrenzt((datum.year() - 2000) * 12 + datum.month() - 1);
}

int Kalenderblatt::begrenzt(int monatsIndex)
{
    return std::clamp(monatsIndex, ersterMonat, letzterMonat);
}

Kalenderblatt::Kalenderblatt(int monatsIndex)
    : index_(begrenzt(monatsIndex))
{
    const QDate erster(jahr(), monat(), 1);
    // For May 2024 the index is 292; the 1st is a Wednesday, day 3, so the sheet starts 2 days
    // earlier, on 29 April.
    erster_ = erster.addDays(1 - erster.dayOfWeek());
}

int Kalenderblatt::kalenderWoche(int spalte) const
{
    return Kalender::kalenderWocheAusDatum(QDate(jahr(), monat(), 1).addDays(7 * spalte));
}

bool Kalenderblatt::markiere(const std::vector<QDate>& tage, const std::optional<QDate>& start,
                             const Ferientest& istFerien, const Ferienschreiber& schreibe)
{
    const bool ferien = !(start && istFerien(*start));
    bool geschrieben = true;
    for (const QDate& d : tage)
        geschrieben = schreibe(d, ferien) && geschrieben;
    return geschrieben;
}

void Kalenderblatt::setzeVersion(store::Context& context, Schule& schule, const QDate& montag, int version)
{
    store::Context::Action a(context, QStringLiteral("Planversion ändern"));
    schule.setVersion(version, montag);
}
