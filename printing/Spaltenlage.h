#pragma once

#include <cstddef>
#include <vector>

class Textmass;

// Where the columns of a list's rows stand on a page. Side by side where they fit the page's
// width; where they do not, each column that would run past the edge goes below, onto a further
// line of the row, in reading order, and a column wider than the page is narrowed to it. Every
// line of a row starts at the left text edge; a list lays out its heads the same way, so that each
// column keeps its head above it.
class Spaltenlage {
public:
    struct Platz {
        int zeile = 0;     // the line of the row, from 0
        double x = 0;      // from the left text edge
        double breite = 0;
    };

    Spaltenlage() = default;
    Spaltenlage(const std::vector<double>& breiten, double verfuegbar);

    // The width all columns take side by side: what a list needs to keep its rows on one line.
    static double ganz(const std::vector<double>& breiten);
    // The room between two texts side by side: never less than a blank of the print font.
    static double abstand(const Textmass& mass);
    // The widest a column of names gets by its texts: forty letters of the print font. A name of
    // thousands of characters would else shrink its whole print to nothing; a longer one is cut.
    static double breitesterName(const Textmass& mass);
    // Bold runs up to this much wider than the plain text a measure knows.
    static constexpr double fett = 1.2;

    const Platz& platz(std::size_t spalte) const { return plaetze_[spalte]; }
    std::size_t spalten() const { return plaetze_.size(); }
    // Lines a row takes; at least 1.
    int zeilen() const { return zeilen_; }
    // The widest line of a row.
    double breite() const { return breite_; }

private:
    std::vector<Platz> plaetze_;
    int zeilen_ = 1;
    double breite_ = 0;
};
