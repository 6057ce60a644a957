#pragma once

#include <vector>

// Blocks of rows under a head of their own (a plan's title and day heads, a day of an overview, an
// element's courses) laid down the pages in reading order: a block that fits a page is never split,
// unless it is one that fills every page; one taller than a page goes on over the next pages, its
// head repeated above each part, and a head never ends a page without its first row. A row of lines (a course with its lists) taller than a
// page fills the rest of the page it starts on and goes on over the next, line by line, under the
// head again.
namespace blockfolge {

// Where a block goes that does not fit the rest of its page.
enum class Folge {
    // Whole to the next page where it fits one; one taller fills the rest of the page and goes on
    // (with `Platz::geteiltOben`, it starts a page of its own).
    ganz,
    // Whole to the next page where it fits one; one taller starts a page of its own and fills one
    // page after the other.
    ganzOderOben,
    // Its rows fill the rest of the page and go on on the next, whatever its height.
    fuellend,
};

struct Block {
    double kopf = 0;            // drawn above every part, gaps included
    std::vector<double> zeilen; // the rows' heights, top down
    bool neueSeite = false;     // starts a page of its own
    // The height of a row's lines, where a row taller than a page may go on line by line; 0 where
    // rows are never split (such a row gets a page of its own).
    double linie = 0;
    Folge folge = Folge::ganz;
    // Drawn above its first part alone, where that part stands below others on a page (a second
    // list's title); a page the block begins carries it in its own head.
    double vorweg = 0;
};

// Rows `von` up to, not including, `bis` of block `block`: of row `von` the lines from `vonLinie`
// on, of row `bis - 1` those up to, not including, `bisLinie` (0: to its end).
struct Stueck {
    int block = 0;
    int von = 0;
    int bis = 0;
    int vonLinie = 0;
    int bisLinie = 0;
    bool operator==(const Stueck&) const = default;
    // Of row `zeile` of the piece, which has `linien` lines, the lines the piece shows: from
    // `ersteLinie` up to, not including, `endLinie`.
    int ersteLinie(int zeile) const { return zeile == von ? vonLinie : 0; }
    int endLinie(int zeile, int linien) const { return zeile + 1 == bis && bisLinie > 0 ? bisLinie : linien; }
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

// Every block's rows, each on exactly one page or, split into lines, on pages one after another;
// every page at least one row or line. No blocks, no pages.
std::vector<Seite> lege(const std::vector<Block>& bloecke, const Platz& platz);

} // namespace blockfolge
