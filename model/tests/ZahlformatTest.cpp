/*
 * Checks Zahlformat in two steps: wertFormat() builds a digit pattern from two digit counts, and
 * text() prints a number by such a pattern.
 */
#include "Zahlformat.h"


#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(Zahlformat, PatternFromTheSchoolsDigits)
{
    // Three places before the comma give "##0": the last is always printed. Counts out of range
    // fall back, so 5 decimals give none and 4 leading places a single 0.
    const std::tuple<int, int, const char*> faelle[] = {
        {1, 0, "0"}, {3, 3, "##0.000"}, {2, 5, "#0"}, {2, 2, "#0.00"}, {0, 1, "0.0"}, {4, -1, "0"},
    };
    for (const auto& [vorkomma, nachkomma, muster] : faelle)
        EXPECT_EQ(Zahlformat::wertFormat(vorkomma, nachkomma), QLatin1String(muster))
            << vorkomma << " " << nachkomma;
}

TEST(Zahlformat, GermanCommaNoGroupingTiesToEven)
{
    // 0.125 is exact in binary, a true tie, and goes to the even 2.
    const std::tuple<const char*, double, const char*> faelle[] = {
        {"0.00", 1.5, "1,50"},
        {"0.00", -0.25, "-0,25"},
        {"##0", 2.5, "2"},
        {"##0", 3.5, "4"},
        {"#0.00", 0.125, "0,12"},
        {"#0.00", 1.005, "1,00"}, // 1.005 is a little less in binary
        {"##0.000", 12345.5, "12345,500"},
        {"0.0", -0.01, "-0,0"},
        {"#0.000", -10.234, "-10,234"},
        {"#0.00", std::numeric_limits<double>::infinity(), "∞"}, // a divisor of 0
    };
    for (const auto& [muster, wert, text] : faelle)
        EXPECT_EQ(Zahlformat(QLatin1String(muster)).text(wert), QString::fromUtf8(text))
            << muster << " " << wert;
}

} // namespace
