#pragma once

// A place in a list print: an element (a block of the list) and an item in it, both from 0.
struct Listenstelle {
    int element = 0;
    int posten = 0;
    bool operator==(const Listenstelle&) const = default;
};

// The first and the last item a page prints, both included; an element without items is printed
// from item 0 to -1. Kept as pairs, so that an element of any size prints whole.
struct Listenseite {
    Listenstelle von;
    Listenstelle bis;
    // Of an item taller than a page, its lines on this page: of item `von` those from `vonLinie`
    // on, of item `bis` those up to, not including, `bisLinie` (0: to its end).
    int vonLinie = 0;
    int bisLinie = 0;
    bool operator==(const Listenseite&) const = default;
};
