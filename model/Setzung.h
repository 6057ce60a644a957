#pragma once

#include "ModelFwd.h"
#include "RecordMacros.h"

// One placed lesson of a course in one plan version.
class Setzung : public store::Record {
public:
#define SETZUNG_PROPERTIES(ATTR, ONE, MANY) \
    ONE(Kurs, kurs, setKurs, setzungen, Nullify) \
    ATTR(int, woche, setWoche, 1) \
    ATTR(int, tag, setTag, 1) \
    ATTR(int, stunde, setStunde, 1) \
    ONE(Raum, raum, setRaum, setzungen, Nullify) \
    ATTR(bool, fixiert, setFixiert, false) \
    ATTR(int, nr, setNr, 0) \
    ONE(Schule, schule, setSchule, setzungen, Nullify) \
    MANY(Vertretung, vertretungen, setzung, Cascade)

    STORE_RECORD(Setzung, store::Record, SETZUNG_PROPERTIES)
};
