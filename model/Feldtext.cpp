#include "Feldtext.h"

QString Feldtext::sauber(const QString& text, QChar trenner)
{
    QString ergebnis = text;
    for (QChar& c : ergebnis)
        if (c == trenner || c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QChar(0x1D))
            c = QLatin1Char(' ');
    if (!ergebnis.isEmpty() && QStringLiteral("=+-@").contains(ergebnis.front()))
        ergebnis.prepend(QLatin1Char('\''));
    return ergebnis;
}
