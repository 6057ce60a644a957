#pragma once

#include "ModelFwd.h"

#include <array>
#include <optional>
#include <vector>

class Statistikzeitraum;

// Sorting the course lists by a header click. Each sortable column has its own direction flag,
// inverted at every click, so the first click sorts ascending; the placement percentage and the
// weekly lessons deliberately share one flag, so a click on one continues the other's alternation.
class Kurssortierung {
public:
    // The new direction (true ascending) for a sortable column; nothing for any other column.
    std::optional<bool> klick(int spalte);

    static bool sortierbar(int spalte) { return flagIndex(spalte) >= 0; }

    // The courses sorted by the column's key; courses without a value (no teacher, no subject …)
    // come first ascending. Equal keys keep their order. The statistics period is asked only for
    // column 15.
    static std::vector<Kurs*> sortiere(std::vector<Kurs*> kurse, int spalte, bool aufsteigend,
                                       const Statistikzeitraum* zeitraum);

private:
    static int flagIndex(int spalte);
    std::array<bool, 8> flags_{};
};

// Which courses a list shows by the preference "depNullAnzeige": the all-courses list filters for
// 1 and 2 only, a load window for every value but 0 (deliberately: 3 filters there, not here).
enum class Nullfilter { Alle, OhneNull, UeberNull };
Nullfilter nullfilterAlleKurse(int depNullAnzeige);
Nullfilter nullfilterElement(int depNullAnzeige);
bool zeigt(Nullfilter filter, const Kurs& kurs);
