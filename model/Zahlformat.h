#pragma once

#include "ModelFwd.h"

#include <QString>

// The school's number format for displayed values: a pattern of an integer
// part ("0", "#0", "##0": at least one digit either way) and a fraction part
// (none, ".0", ".00", ".000" giving the number of decimals), written with
// the German decimal comma, no grouping, a leading minus for negative values,
// and rounding half to even on the exact binary value.
class Zahlformat {
public:
    // The pattern for the school's numbers of integer and fraction digits.
    static QString wertFormat(int vorkommaStellen, int nachkommaStellen);

    explicit Zahlformat(const QString& muster = QStringLiteral("0"));
    // The school's format; "0" without a school or before its format was built.
    static Zahlformat vonSchule(const Schule* schule);

    const QString& muster() const { return m_muster; }
    QString text(double wert) const;

private:
    QString m_muster;
    int m_nachkommaZiffern = 0;
};
