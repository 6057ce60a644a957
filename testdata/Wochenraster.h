#pragma once

#include "Zelle.h"

#include <QByteArray>

#include <bitset>
#include <cstddef>
#include <vector>

// Which cells of the week grid are taken, per element (by its nr) and plan version.
class Wochenraster {
public:
    // Lessons are placed in the first five days and ten periods of the grid.
    static constexpr int tage = 5;
    static constexpr int stunden = 10;

    Wochenraster(std::size_t elemente, int wochen);

    bool frei(int element, int woche, int feld) const { return !gitter(element, woche).test(static_cast<std::size_t>(feld)); }
    void belege(int element, int woche, int feld) { gitter(element, woche).set(static_cast<std::size_t>(feld)); }
    // Takes the element's every cell in the version.
    void sperre(int element, int woche) { gitter(element, woche).set(); }
    // Takes the cells a blocking grid blocks.
    void sperre(int element, int woche, const QByteArray& sperrung);

private:
    using Gitter = std::bitset<zelle::anzahl>;
    Gitter& gitter(int element, int woche) { return gitter_[stelle(element, woche)]; }
    const Gitter& gitter(int element, int woche) const { return gitter_[stelle(element, woche)]; }
    std::size_t stelle(int element, int woche) const { return static_cast<std::size_t>(element * wochen_ + woche - 1); }

    std::vector<Gitter> gitter_;
    int wochen_;
};
