#pragma once

#include "Kombisuche.h"
#include "ModelFwd.h"

#include <vector>

class Kombiraster;

// A search of the coupling grid works on a copy of the grid in plain numbers, couplings by index
// and each with its teachers' numbers, so that it can run on a worker thread. The copy keeps the
// coupling of each index, to read an arrangement found back into couplings.
class Kombiauftrag {
public:
    Kombiauftrag() = default;
    explicit Kombiauftrag(const Kombiraster& raster);

    const Kombisuche::Eingabe& eingabe() const { return eingabe_; }
    // Cell by cell as the search gives it; null for an empty cell.
    std::vector<Kopplung*> anordnung(const std::vector<int>& zellen) const;

private:
    Kombisuche::Eingabe eingabe_;
    std::vector<Kopplung*> kopplungen_; // index in the search → coupling
};
