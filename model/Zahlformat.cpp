/*
 * Builds number patterns from digit counts and formats values by them. Only the count of decimals
 * in a pattern affects the text; its integer part does not.
 */
#include "Zahlformat.h"

#include "Records.h"

#include <QLocale>

#include <charconv>
#include <cmath>

QString Zahlformat::wertFormat(int vorkommaStellen, int nachkommaStellen)
{
    QString muster;
    switch (vorkommaStellen) {
    case 2:
        muster = QStringLiteral("#0");
        break;
    case 3:
        muster = QStringLiteral("##0");
        break;
    default:
        muster = QStringLiteral("0");
    }
    // Other counts add no fraction: 2 and 1 give "#0.0", 2 and 4 give "#0".
    if (nachkommaStellen >= 1 && nachkommaStellen <= 3)
        muster += QLatin1Char('.') + QString(nachkommaStellen, QLatin1Char('0'));
    return muster;
}

Zahlformat Zahlformat::vonSchule(const Schule* schule)
{
    const QString muster = schule ? schule->wertFormat() : QString();
    return Zahlformat(muster.isEmpty() ? QStringLiteral("0") : muster);
}

Zahlformat::Zahlformat(const QString& muster)
    : m_muster(muster)
{
    const qsizetype punkt = muster.indexOf(QLatin1Char('.'));
    // Counts the zeros behind the point, so "##0.00" gives 2.
    m_nachkommaZiffern = punkt < 0 ? 0 : int(QStringView(muster).mid(punkt + 1).count(QLatin1Char('0')));
}

QString Zahlformat::text(double wert) const
{
    if (std::isnan(wert))
        return QStringLiteral("NaN");
    if (std::isinf(wert))
        return wert < 0 ? QStringLiteral("-∞") : QStringLiteral("∞");

    // to_chars rounds the exact binary value, ties to even, like the
    // number formatter the format comes from.
    char puffer[400];
    // With no decimals 2.5 becomes "2" and 3.5 becomes "4". `to_chars` writes no terminating zero,
    // so the length must come from `ende`; if the buffer is too small, the text stays empty.
    const auto [ende, fehler] = std::to_chars(puffer, puffer + sizeof puffer, wert,
                                              std::chars_format::fixed, m_nachkommaZiffern);
    QString t = QString::fromLatin1(puffer, fehler == std::errc() ? ende - puffer : 0);

    static const QString komma = QLocale(QLocale::German, QLocale::Germany).decimalPoint();
    return t.replace(QLatin1Char('.'), komma);
}
