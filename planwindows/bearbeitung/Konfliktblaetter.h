#pragma once

#include "Blatt.h"
#include "Konfliktmenge.h"
#include "ModelFwd.h"

// The sheets of conflicts and coupled lessons, filled from the school's records. The rows of the
// conflict sheets are ordered strongest kind first, then by plan version, then by the number of
// the lesson, course or element in the way.
namespace konfliktblaetter {

// Moving a placed lesson to a day and period.
Blatt schwacheKonflikte(const Setzung& setzung, int tag, int stunde, const Konfliktmenge& konflikte);
Blatt starkeKonflikte(const Setzung& setzung, int tag, int stunde, const Konfliktmenge& konflikte);
// Setting a course (the manual window).
Blatt schwacheKonflikte(const Kurs& kurs, int tag, int stunde, const Konfliktmenge& konflikte);
Blatt starkeKonflikte(const Kurs& kurs, int tag, int stunde, const Konfliktmenge& konflikte);

// The lessons of the lesson's coupling at that day and period (of every version with
// `gleichzeitig`), the given lesson's row selected.
Blatt kopplung(const Setzung& setzung, int tag, int stunde, bool gleichzeitig);

// The alerts of the room swap and of the slot swap.
Blatt raumtausch(const Setzung& setzung, const Setzung& inhaber);
Blatt stundentausch(const Schule& schule, int alterTag, int alteStunde, int neuerTag, int neueStunde);

} // namespace konfliktblaetter
