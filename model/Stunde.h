#pragma once

#include "ModelFwd.h"
#include "RecordMacros.h"

// One number of one plan version: a course's weekly lessons or a target load.
class Stunde : public store::Record {
public:
#define STUNDE_PROPERTIES(ATTR, ONE, MANY) \
    ATTR(int, wert, setWert, 0) \
    ATTR(int, woche, setWoche, 1) \
    ONE(Kurs, kurs, setKurs, stunden, Nullify) \
    ONE(Sollelement, sollelement, setSollelement, sollStunden, Nullify) \
    ONE(Schule, lehrerSollSchule, setLehrerSollSchule, lehrerSollStunden, Nullify) \
    ONE(Schule, klassenSollSchule, setKlassenSollSchule, klassenSollStunden, Nullify) \
    ONE(Schule, schule, setSchule, stunden, Nullify)

    STORE_RECORD(Stunde, store::Record, STUNDE_PROPERTIES)

    // `wert` divided by the school's divisor (`teiler`); a number without school divides by 1.
    double geteilterWert() const;

private:
    friend class Belegung;
    store::Record* indexBesitzer_ = nullptr; // where the occupancy index holds the number
    int indexWoche_ = 0;
};
