#pragma once

#include <iterator>
#include <utility>
#include <vector>

// The place a moved block of rows ends up: its first row and its number of rows.
struct Zeilenbereich {
    int anfang = 0;
    int laenge = 0;
    bool operator==(const Zeilenbereich&) const = default;
};

// Moves the rows at `indizes` (ascending, distinct, each within the list) as one block, in their
// order, to the drop position `ziel` (0 to the list's length, counted before the move), as a list
// is reordered by drag and drop. Returns where the block stands afterwards.
template <class Liste>
Zeilenbereich moveObjectFromIndex(Liste& liste, const std::vector<int>& indizes, int ziel)
{
    using Eintrag = typename Liste::value_type;
    std::vector<Eintrag> block;
    int davor = 0;
    for (int i : indizes) {
        block.push_back(std::move(liste[static_cast<typename Liste::size_type>(i)]));
        davor += i < ziel ? 1 : 0;
    }
    for (auto it = indizes.rbegin(); it != indizes.rend(); ++it)
        liste.erase(liste.begin() + *it);
    const int anfang = ziel - davor;
    liste.insert(liste.begin() + anfang, std::make_move_iterator(block.begin()), std::make_move_iterator(block.end()));
    return {anfang, static_cast<int>(block.size())};
}
