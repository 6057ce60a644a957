/*
 * Describes a font by family and point size, cut to a whole number; stored text is first turned
 * into a font by Schriften.
 */
#include "SchriftTransformer.h"

#include "Schriften.h"

#include <QFontInfo>

QString SchriftTransformer::text(const QFont& schrift)
{
    // A font set in pixels reports -1 points, so the size is then taken from the font actually
    // resolved for it.
    const double punkte = schrift.pointSizeF() > 0 ? schrift.pointSizeF() : QFontInfo(schrift).pointSizeF();
    return QStringLiteral("%1 %2").arg(schrift.family()).arg(static_cast<int>(punkte));
}

QVariant SchriftTransformer::transform(const QVariant& schrift) const
{
    if (schrift.typeId() == QMetaType::QFont)
        return text(schrift.value<QFont>());
    if (schrift.typeId() == QMetaType::QString)
        return text(Schriften::schrift(schrift.toString()));
    return {};
}
