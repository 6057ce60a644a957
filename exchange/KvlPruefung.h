#pragma once

#include "KvlDaten.h"

#include <QString>

// Whether every number an exchange file brings into the school may stand in its field by the
// document's rules: the plan versions, target loads, substitution counters, lessons per week,
// course values and the day, period and version of every lesson. Records the import passes over
// (basic data beyond a kind's abbreviations) are not looked at.
class KvlPruefung {
public:
    // The first value that may not stand, with its record and field, in German; empty when none.
    static QString problem(const kvl::Schule& daten);
};
