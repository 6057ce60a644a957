#pragma once

#include "Planstand.h"

#include <cstdint>

// Which plan versions a placement rule looks at: the version being edited, or, when the caller's
// plan state acts on all versions at once, every version of the school. A query reads it once and
// walks the versions it names; a conflict found carries the version only in the second case, else 1.
class Planmodus {
public:
    explicit Planmodus(const Planstand& stand);

    bool alleWochen() const { return alleWochen_; }
    int ersteWoche() const { return alleWochen_ ? 1 : aktuelleWoche_; }
    int letzteWoche() const { return alleWochen_ ? maximaleWochen_ : aktuelleWoche_; }
    std::int64_t konfliktWoche(int woche) const { return alleWochen_ ? woche : 1; }

private:
    bool alleWochen_;
    int aktuelleWoche_ = 0;
    int maximaleWochen_ = 0;
};
