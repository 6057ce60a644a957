/*
 * Formats a number through m_format; a non-number gives an invalid QVariant, not an empty text.
 */
#include "WertTransformer.h"

WertTransformer::WertTransformer(const QString& wertFormat)
    : m_format(wertFormat)
{
}

QVariant WertTransformer::transform(const QVariant& wert) const
{
    const auto zahl = alsZahl(wert);
    return zahl ? QVariant(text(*zahl)) : QVariant();
}
