#include "Blockfolge.h"

#include <gtest/gtest.h>

using namespace blockfolge;

// Pages of ten lines, heads of two.
TEST(Blockfolge, KopfNieOhneErsteZeileUndZeilenGehenWeiter)
{
    struct Fall {
        const char* was;
        std::vector<Block> bloecke;
        std::vector<Seite> seiten;
    };
    const std::vector<Fall> faelle = {
        // Seven lines used: the head of a block taller than a page and its first row (4 lines) do
        // not fit the three left.
        {"Kopf mit erster Zeile weiter", {{2, {5}}, {2, {2, 2, 2, 2, 2}}},
         {{{0, 0, 1}}, {{1, 0, 4}}, {{1, 4, 5}}}},
        {"Kopf und eine Zeile passen noch", {{2, {4}}, {2, {2, 2, 2, 2, 2}}},
         {{{0, 0, 1}, {1, 0, 1}}, {{1, 1, 5}}}},
        // A row of 18 lines: the three lines left below the first block, eight on the next page
        // and the rest above the next row.
        {"Zeile fuellt die Seite und geht weiter", {{2, {3}}, {2, {18, 1}, false, 1}},
         {{{0, 0, 1}, {1, 0, 1, 0, 3}}, {{1, 0, 1, 3, 11}}, {{1, 0, 2, 11, 0}}}},
        // A head taller than a page: a line a page all the same, and the laying ends.
        {"Kopf hoeher als die Seite", {{12, {2}, false, 1}}, {{{0, 0, 1, 0, 1}}, {{0, 0, 1, 1, 0}}}},
        // Rows not split by lines: one taller than a page has one of its own.
        {"ganze Zeilen", {{2, {1, 30, 1}}}, {{{0, 0, 1}}, {{0, 1, 2}}, {{0, 2, 3}}}},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(lege(f.bloecke, {10, 10}), f.seiten) << f.was;
}
