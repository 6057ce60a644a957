#include "Rastergrenzen.h"

#include <gtest/gtest.h>

// Values from a damaged file or a hand-edited preference land inside the week grid.
TEST(Rastergrenzen, DaysAndPeriodsAreClampedToTheGrid)
{
    const std::pair<int, int> tage[] = {{-1, 5}, {0, 5}, {5, 5}, {6, 6}, {7, 7}, {8, 7}, {1000, 7}};
    for (auto [gelesen, erwartet] : tage)
        EXPECT_EQ(rastergrenzen::tage(gelesen), erwartet) << gelesen;
    const std::pair<int, int> stunden[] = {{-5, 1}, {0, 1}, {1, 1}, {10, 10}, {16, 16}, {17, 16}};
    for (auto [gelesen, erwartet] : stunden)
        EXPECT_EQ(rastergrenzen::stunden(gelesen), erwartet) << gelesen;
}
