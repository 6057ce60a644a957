#pragma once

#include "ModelFwd.h"
#include "RecordMacros.h"

// The plan version in force in one calendar week (year modulo 5, week 1 to 53).
class Version : public store::Record {
public:
#define VERSION_PROPERTIES(ATTR, ONE, MANY) \
    ATTR(int, jahr, setJahr, 0) \
    ATTR(int, nr, setNr, 1) \
    ATTR(int, planVersion, setPlanVersion, 1) \
    ONE(Schule, schule, setSchule, versionen, Nullify)

    STORE_RECORD(Version, store::Record, VERSION_PROPERTIES)
};
