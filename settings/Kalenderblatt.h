#pragma once

#include "Ferientest.h"
#include "ModelFwd.h"

#include <QDate>

#include <functional>
#include <optional>
#include <vector>

namespace store {
class Context;
}

// One month of the holiday calendar: six weeks from the Monday on or before the first of the
// month, one column per week, one row per weekday. Months are counted from January 2000.
class Kalenderblatt {
public:
    static constexpr int ersterMonat = 0;     // January 2000
    static constexpr int letzterMonat = 1199; // December 2099
    static constexpr int wochen = 6;

    static int monatsIndex(const QDate& datum);
    // Within the calendar.
    static int begrenzt(int monatsIndex);

    explicit Kalenderblatt(int monatsIndex);

    int index() const { return index_; }
    int jahr() const { return 2000 + index_ / 12; }
    int monat() const { return index_ % 12 + 1; }
    QDate ersterTag() const { return erster_; }
    // Row 0 Monday to 6 Sunday, column 0 to 5.
    QDate datum(int zeile, int spalte) const { return erster_.addDays(7 * spalte + zeile); }
    bool imMonat(const QDate& datum) const { return datum.year() == jahr() && datum.month() == monat(); }
    // The calendar week of the first of the month plus that many weeks.
    int kalenderWoche(int spalte) const;

    // Writes one day of the holiday calendar as a holiday or a school day; false where the day could
    // not be written.
    using Ferienschreiber = std::function<bool(const QDate&, bool)>;
    // Marks the days as holidays, or as school days when the drag began on a holiday (no start:
    // holidays), in the calendar the editor hands over. False when a day could not be written; the
    // other days are written all the same.
    static bool markiere(const std::vector<QDate>& tage, const std::optional<QDate>& start, const Ferientest& istFerien,
                         const Ferienschreiber& schreibe);

    // Puts the plan version in force for the week of the Monday; when that changes it, the
    // absences and substitutions of that week go too. One undo step "Planversion ändern".
    static void setzeVersion(store::Context& context, Schule& schule, const QDate& montag, int version);

private:
    int index_;
    QDate erster_;
};
