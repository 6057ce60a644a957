#include "Rastergrenzen.h"

#include <gtest/gtest.h>

// Days from a damaged file land inside the week grid (the periods' bound: StundengrenzeTest).
TEST(Rastergrenzen, DaysAreClampedToTheGrid)
{
    const std::pair<int, int> tage[] = {{-1, 5}, {0, 5}, {5, 5}, {6, 6}, {7, 7}, {8, 7}, {1000, 7}};
    for (auto [gelesen, erwartet] : tage)
        EXPECT_EQ(rastergrenzen::tage(gelesen), erwartet) << gelesen;
}
