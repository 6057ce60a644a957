#pragma once

#include "Praeferenzen.h"

#include <QString>

#include <optional>

// The school holidays of one year as kept in the preferences: twelve groups
// of eight upper-case hexadecimal digits, one 32-bit mask per month from
// January on, bit d - 1 set for a holiday on day d. Bit 31 is always set, so
// that every group keeps its eight digits.
class Ferienmaske {
public:
    // The preference holding the year's mask: years five apart share one, "code6" to "code10".
    static const TextSchluessel& schluessel(int jahr);
    // A year without holidays.
    static QString leer();

    // False for a day outside 1 to 31, a month outside 1 to 12, or a mask
    // too short for the month or not readable as hexadecimal there.
    static bool istFerien(const QString& maske, int tag, int monat);
    // The mask with the day marked or cleared; none where the test above
    // could not read it, so a damaged mask is never made worse.
    static std::optional<QString> mitTag(const QString& maske, int tag, int monat, bool ferien);

private:
    static std::optional<quint32> monatsWert(const QString& maske, int monat);
};
