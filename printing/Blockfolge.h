#pragma once

#include <vector>

// Blocks of rows under a head of their own (a plan's title and day heads, a day of an overview)
// laid down the pages in reading order: a block that fits a page is never split; one taller than a
// page goes on over the next pages, its head repeated above each part.
namespace blockfolge {

struct Block {
    double kopf = 0;            // drawn above every part, gaps included
    std::vector<double> zeilen; // the rows' heights, top down
    bool neueSeite = false;     // starts a page of its own
};

// Rows `von` up to, not including, `bis` of block `block`.
struct Stueck {
    int block = 0;
    int von = 0;
    int bis = 0;
    bool operator==(const Stueck&) const = default;
};
using Seite = std::vector<Stueck>;

// The height a page gives its blocks: `zusammen` where blocks share it, `allein` for one block,
// or the first part of a split one, at the top of an empty page.
struct Platz {
    double zusammen = 0;
    double allein = 0;
    // A block that must be split starts on a page of its own, rather than below others, its rows
    // spread evenly over the pages it takes.
    bool geteiltOben = false;
};

// Every block's rows, each on exactly one page; every page at least one row (a row taller than a
// page gets one of its own). No blocks, no pages.
std::vector<Seite> lege(const std::vector<Block>& bloecke, const Platz& platz);

} // namespace blockfolge
