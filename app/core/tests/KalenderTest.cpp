/*
 * Checks weekday numbers, week numbers and the day of an instant on dates where a simple
 * calculation goes wrong.
 */
#include "Kalender.h"

#include <gtest/gtest.h>

namespace {

TEST(KalenderOhneEinstellungen, WeekdaysAndIsoWeeks)
{
    EXPECT_EQ(Kalender::wochenTagFuerDate(QDate(2026, 1, 4)), 7); // Sunday
    EXPECT_EQ(Kalender::wochenTagFuerDate(QDate(2026, 1, 5)), 1); // Monday
    // ISO weeks belong to the year of their Thursday: Friday, 1 January 2021 still lies in week 53
    // of 2020, and Monday, 30 December 2024 already in week 1 of 2025.
    EXPECT_EQ(Kalender::kalenderWocheAusDatum(QDate(2021, 1, 1)), 53);
    EXPECT_EQ(Kalender::kalenderWocheAusDatum(QDate(2024, 12, 30)), 1);
    EXPECT_EQ(Kalender::kalenderWocheAusDatum(QDate(2026, 1, 5)), 2);
}

TEST(KalenderOhneEinstellungen, AnInstantGivesItsLocalDay)
{
    const QDate tag(2026, 3, 29); // the night the clocks go forward
    // The first and last seconds of the short day must not slip into a neighbouring date.
    EXPECT_EQ(Kalender::mittagsDatumFuerDate(QDateTime(tag, QTime(0, 0, 1))), tag);
    EXPECT_EQ(Kalender::mittagsDatumFuerDate(QDateTime(tag, QTime(23, 59, 59))), tag);
    EXPECT_EQ(Kalender::heute(), QDate::currentDate());
}

} // namespace
