#pragma once

#include "ModelFwd.h"

#include <vector>

// The course list of the courses pane: sorted by one key (1 displayed teacher, 2 displayed class,
// 3 coupling, 4 subject, 5 displayed room) and filtered by one element of a key's kind, or by
// the lack of one.
class Kursliste {
public:
    struct Filter {
        bool aktiv = false;
        int art = 1;
        const Element* element = nullptr;
        bool ohne = false; // the courses without an element of that kind
    };

    // The course's element of the key; any key above 4 is the room.
    static const Element* schluessel(const Kurs& kurs, int art);
    static std::vector<Kurs*> kurse(const Schule& schule, int sortierung, const Filter& filter);
};
