#pragma once

#include "KvlDaten.h"

#include <optional>

class Schule;

// The school as the exchange file shows it. The file refers to elements and courses by their
// place in their kind's list; those places are counted here, in the order of the elements'
// numbers, and the document keeps its own numbers. Substitutions are numbered in the order they
// are written.
class KvlAbbild {
public:
    static kvl::Schule von(const Schule& schule);

    // Why the school does not fit the file's 16-bit counts, or none when it does.
    static std::optional<QString> passtNicht(const Schule& schule);
};
