/*
 * Divides a number by m_teiler and formats the quotient, so 3 with divisor 2 is formatted as 1.5;
 * a non-number gives an invalid QVariant.
 */
#include "VStdTransformer.h"

VStdTransformer::VStdTransformer(const QString& wertFormat, int teiler)
    : m_format(wertFormat)
    , m_teiler(teiler)
{
}

QString VStdTransformer::text(double stunden) const
{
    const float quotient = static_cast<float>(stunden) / static_cast<float>(m_teiler);
    return m_format.text(quotient);
}

QVariant VStdTransformer::transform(const QVariant& wert) const
{
    const auto zahl = alsZahl(wert);
    return zahl ? QVariant(text(*zahl)) : QVariant();
}
