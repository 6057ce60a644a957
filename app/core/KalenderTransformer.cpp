/*
 * Splits a running month number into month name and year by floored division, so that negative
 * numbers work too.
 */
#include "KalenderTransformer.h"

#include <array>

QString KalenderTransformer::text(int monatsIndex)
{
    static const std::array<const char*, 12> monate = {
        "Januar", "Februar", "März", "April", "Mai", "Juni",
        "Juli", "August", "September", "Oktober", "November", "Dezember"};
    // Months before 2000 count back into 1999 rather than off the list.
    const int rest = ((monatsIndex % 12) + 12) % 12;
    // Subtracting the remainder first makes the division exact: -1 has remainder 11, and (-1 - 11)
    // / 12 = -1 gives "Dezember 1999".
    const int jahr = 2000 + (monatsIndex - rest) / 12;
    return QStringLiteral("%1 %2").arg(QString::fromUtf8(monate[rest])).arg(jahr);
}

QVariant KalenderTransformer::transform(const QVariant& monatsIndex) const
{
    const auto zahl = alsZahl(monatsIndex);
    return zahl ? QVariant(text(static_cast<int>(*zahl))) : QVariant();
}
