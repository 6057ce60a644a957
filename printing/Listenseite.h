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
    bool operator==(const Listenseite&) const = default;
};
