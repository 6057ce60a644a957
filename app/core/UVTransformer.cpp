/*
 * Maps any nonzero number to "Kl/Fa", zero to "Le/Kl" and a non-number to an invalid QVariant.
 */
#include "UVTransformer.h"

QVariant UVTransformer::transform(const QVariant& fachorientiert) const
{
    const auto wert = alsZahl(fachorientiert);
    if (!wert)
        return {};
    return *wert != 0 ? QStringLiteral("Kl/Fa") : QStringLiteral("Le/Kl");
}
