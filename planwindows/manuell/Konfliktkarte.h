#pragma once

#include "Konfliktmenge.h"
#include "ModelFwd.h"

#include <vector>

// What placing a course would run into, slot by slot over the days and periods a pane shows:
// slot (stunde - 1) * tage + tag - 1. With the coupling, every coupled course is tested as well
// (each other one with its displayed room). Whether every plan version is tested is the plan
// state's switch. Built once per user action, since it asks one query per slot.
class Konfliktkarte {
public:
    Konfliktkarte() = default;
    // Days and periods are brought into the week grid first.
    Konfliktkarte(const Kurs& kurs, Raum* raum, bool mitKopplung, int tage, int stunden, const Planstand& stand);

    int tage() const { return tage_; }
    int stunden() const { return stunden_; }
    // Empty outside the map.
    const Konfliktmenge& an(int tag, int stunde) const;
    const Konfliktmenge& slot(int index) const;

private:
    int tage_ = 0;
    int stunden_ = 0;
    std::vector<Konfliktmenge> mengen_;
};
