#pragma once

#include "Gruppenindex.h"
#include "ModelFwd.h"

#include <cstdint>
#include <tuple>

// The calendar records of every school of a document by (school, year modulo 5, week). The plan
// version in force is read from the record itself, so a changed `planVersion` is seen at once.
class Versionsindex : public Gruppenindex<Version, std::tuple<std::int64_t, int, int>> {
public:
    explicit Versionsindex(store::Context& context);

    // The oldest record of that year (modulo 5, 0 to 4) and week, or null.
    Version* eintrag(const Schule& schule, int jahr, int woche) const;
};
