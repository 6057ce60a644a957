#pragma once

#include <vector>

// Columns that give way: a print whose columns are wider than its page narrows the widest of them
// (their texts then wrap or are cut with "…") before the frame scales what is left.
namespace spaltenausgleich {

// A column sized by one text of thousands of characters would push the rest of its print off the
// page or shrink it to nothing: no column is sized wider than 2 inches by its texts alone.
constexpr double breitesteSpalte = 144;
// Scaled further than this, a print's text gets hard to read: a table scales to it before its
// columns give way.
constexpr double kleinsterFaktor = 0.75;

// Narrows the columns wider than `schmalste` to one common width, so that all of them together
// fit `verfuegbar` where they can, none below `schmalste`; answers their whole width.
double gibNach(std::vector<double>& breiten, double verfuegbar, double schmalste = breitesteSpalte);

// Columns a page must hold side by side, however narrow that makes them (a grid's labels beside one
// element's or day's column at the floor of the frame's factor): the widest give way to one common
// width until all fit `verfuegbar`, so that none runs past the page.
void passeEin(std::vector<double>& breiten, double verfuegbar);

} // namespace spaltenausgleich
