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
        // A filling block splits where it stands though it would fit a page of its own.
        {"fuellend", {{2, {5}}, {2, {1, 1, 1, 1, 1, 1}, false, 0, Folge::fuellend}},
         {{{0, 0, 1}, {1, 0, 1}}, {{1, 1, 6}}}},
        // Taller than a page: below others it fills the rest of the page, or starts a page of its own.
        {"zu hoch fuellt den Rest", {{2, {5}}, {2, std::vector<double>(12, 1)}}, {{{0, 0, 1}, {1, 0, 1}}, {{1, 1, 9}}, {{1, 9, 12}}}},
        {"zu hoch beginnt oben", {{2, {5}}, {2, std::vector<double>(12, 1), false, 0, Folge::ganzOderOben}},
         {{{0, 0, 1}}, {{1, 0, 8}}, {{1, 8, 12}}}},
        // A title of one line above the first part below others: 7 + 1 + 3 lines move on, without it.
        {"Vorweg passt nicht", {{2, {5}}, {2, {1}, false, 0, Folge::ganz, 1}}, {{{0, 0, 1}}, {{1, 0, 1}}}},
        {"Vorweg passt", {{2, {4}}, {2, {1}, false, 0, Folge::ganz, 1}}, {{{0, 0, 1}, {1, 0, 1}}}},
        {"Vorweg nicht oben", {{2, {8}, false, 0, Folge::ganz, 5}}, {{{0, 0, 1}}}},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(lege(f.bloecke, {10, 10}), f.seiten) << f.was;
}
