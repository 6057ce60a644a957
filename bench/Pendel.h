#pragma once

#include "ModelFwd.h"
#include "Planstand.h"

#include <array>
#include <utility>
#include <vector>

// A lesson and the two free cells it moves between, alone, back and forth.
struct Pendel {
    Setzung* setzung = nullptr;
    std::array<std::pair<int, int>, 2> zellen{};

    // The first lesson of the courses, each taken by number, that can move without any conflict
    // to two other cells of the first five days' ten periods; no lesson where none can.
    static Pendel erstesIn(const std::vector<Kurs*>& kurse, const Schule* schule);
    // Moves the lesson to the one of its cells it is not in, so that each call goes on from where
    // the one before left it; whether it moved. No question is expected: both cells are free.
    bool ziehe(const Planstand& stand) const;
};
