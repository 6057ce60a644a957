/*
 * Shifts a number by minus or plus 5, so the two directions undo each other; fractions are cut off
 * and no range is checked.
 */
#include "MaximaleTageTransformer.h"

namespace {

QVariant verschoben(const std::optional<double>& zahl, int um)
{
    return zahl ? QVariant(static_cast<int>(*zahl) + um) : QVariant();
}

} // namespace

QVariant MaximaleTageTransformer::transform(const QVariant& tage) const
{
    return verschoben(alsZahl(tage), -5);
}

QVariant MaximaleTageTransformer::reverse(const QVariant& wahl) const
{
    return verschoben(alsZahl(wahl), +5);
}
