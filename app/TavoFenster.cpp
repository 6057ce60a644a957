/*
 * Writes a window frame as text and reads it back, so that `QRect(10, 20, 300, 200)` and "{{10,
 * 20}, {300, 200}}" turn into each other.
 */
#include "TavoFenster.h"

#include <QRegularExpression>

QString TavoFenster::alsRahmen(const QRect& rechteck)
{
    return QStringLiteral("{{%1, %2}, {%3, %4}}")
        .arg(rechteck.x())
        .arg(rechteck.y())
        .arg(rechteck.width())
        .arg(rechteck.height());
}

std::optional<QRect> TavoFenster::alsRechteck(const QString& rahmen)
{
    // Only the position may be negative, as on a screen left of or above the main one.
    static const QRegularExpression form(
        QStringLiteral(R"(^\{\{\s*(-?\d+)\s*,\s*(-?\d+)\s*\}\s*,\s*\{\s*(\d+)\s*,\s*(\d+)\s*\}\}$)"));
    const QRegularExpressionMatch m = form.match(rahmen.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    // `toInt` gives 0 for a number too large for an int, so such a size is refused below.
    const QRect r(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(), m.captured(4).toInt());
    if (r.width() <= 0 || r.height() <= 0)
        return std::nullopt;
    return r;
}
