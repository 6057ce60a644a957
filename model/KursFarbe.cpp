#include "Records.h"

#include <QRegularExpression>

QColor Kurs::zellFarbe() const
{
    // Colours come as "#rrggbb" or as the bare six digits of the older editions.
    static const QRegularExpression sechsZiffern(QStringLiteral("^[0-9A-Fa-f]{6}$"));
    const QString text = farbe().trimmed();
    QColor c(sechsZiffern.match(text).hasMatch() ? QLatin1Char('#') + text : text);
    if (!c.isValid())
        c = Qt::white;
    c.setAlphaF(0.6f);
    return c;
}
