/*
 * Checks both directions between the period's date pickers and the settings: a stored start date
 * is shown on opening, and a picked end date is stored without any confirming step.
 */
#include "Einstellungen.h"
#include "StatistikVonBisController.h"
#include "TavoPicker.h"

#include <gtest/gtest.h>

namespace {

TEST(StatistikVonBisTest, PickersWriteThePeriodAtOnce)
{
    Einstellungen::verwendeDatei(QString());
    Einstellungen::instanz().setze(praef::depStatistikVon, QDate(2024, 8, 1));
    StatistikVonBisController blatt;
    EXPECT_EQ(blatt.vonPicker()->date(), QDate(2024, 8, 1));
    blatt.bisPicker()->setDate(QDate(2025, 7, 31));
    EXPECT_EQ(Einstellungen::instanz().lies(praef::depStatistikBis), QDate(2025, 7, 31));
}

} // namespace
