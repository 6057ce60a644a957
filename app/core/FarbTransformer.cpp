/*
 * Converts between QColor and six hexadecimal digits. The two QVariant overrides check the kind of
 * value and hand the work to the static functions, which hold no state and can be called directly.
 */
#include "FarbTransformer.h"

#include <algorithm>

namespace {

int hexZiffer(QChar c)
{
    if (c >= u'0' && c <= u'9')
        return c.unicode() - u'0';
    if (c >= u'A' && c <= u'F')
        return c.unicode() - u'A' + 10;
    if (c >= u'a' && c <= u'f')
        return c.unicode() - u'a' + 10;
    return -1;
}

// 0 to 255 from the colour's 16-bit component, truncated exactly: the same
// as component times 255 cut towards zero, without the floating-point error
// that turns 128/255 back into 127.
QString paar(int komponente16)
{
    // The largest product, 65535 * 255, still fits an int. Qt widens 128 to 32896, and 32896 * 255
    // / 65535 is exactly 128 again.
    const int wert = komponente16 * 255 / 65535;
    return QStringLiteral("%1").arg(wert, 2, 16, QLatin1Char('0')).toUpper();
}

} // namespace

QColor FarbTransformer::farbe(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    quint64 wert = 0;
    // Capping at 32 bits keeps a long run of digits from overflowing: nine or more significant
    // digits end as FFFFFFFF and so read as white.
    for (; i < text.size() && hexZiffer(text.at(i)) >= 0; ++i)
        wert = std::min<quint64>(wert * 16 + quint64(hexZiffer(text.at(i))), 0xFFFFFFFFu);
    // Only the low 24 bits count, so "80FF0000" gives the same red as "FF0000".
    return QColor(int((wert >> 16) & 0xFF), int((wert >> 8) & 0xFF), int(wert & 0xFF));
}

QString FarbTransformer::text(const QColor& farbe)
{
    const QRgba64 rgb = farbe.rgba64();
    return paar(rgb.red()) + paar(rgb.green()) + paar(rgb.blue());
}

QVariant FarbTransformer::transform(const QVariant& text) const
{
    if (text.typeId() != QMetaType::QString && text.typeId() != QMetaType::QByteArray)
        return {};
    return farbe(text.toString());
}

QVariant FarbTransformer::reverse(const QVariant& farbe) const
{
    const QColor c = farbe.value<QColor>();
    // The type is checked as well because value<QColor>() also converts colour names held as text.
    return farbe.typeId() == QMetaType::QColor && c.isValid() ? QVariant(text(c)) : QVariant();
}
