#include "Schultage.h"

#include <utility>

namespace {

// Ends the search where no day can be a school day; a year of steps passes any real holidays.
constexpr int hoechstensSchritte = 366;

} // namespace

Schultage::Schultage(int maximaleTage, Ferientest istFerien)
    : maximaleTage_(maximaleTage), istFerien_(std::move(istFerien))
{
}

bool Schultage::enthaelt(const QDate& tag) const
{
    return tag.dayOfWeek() - 1 < maximaleTage_ && !istFerien_(tag);
}

QDate Schultage::naechster(const QDate& tag, int schritt) const
{
    if (!tag.isValid())
        return tag;
    QDate d = tag;
    for (int i = 0; i < hoechstensSchritte; ++i) {
        d = d.addDays(schritt);
        if (enthaelt(d))
            return d;
    }
    return tag;
}

QDate Schultage::vor(const QDate& tag) const
{
    return naechster(tag, -1);
}

QDate Schultage::nach(const QDate& tag) const
{
    return naechster(tag, +1);
}
