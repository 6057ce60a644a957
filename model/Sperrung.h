#pragma once

#include "ModelFwd.h"
#include "RecordMacros.h"

// A blocking grid of 112 cells for one plan version.
class Sperrung : public store::Record {
public:
#define SPERRUNG_PROPERTIES(ATTR, ONE, MANY) \
    ATTR(QByteArray, wert, setWert, {}) \
    ATTR(int, woche, setWoche, 1) \
    ONE(Planelement, planelement, setPlanelement, sperrung, Nullify) \
    ONE(Kurs, kurs, setKurs, sperrung, Nullify) \
    ONE(Schule, grunddatenSchule, setGrunddatenSchule, grunddatenSperrungen, Nullify) \
    ONE(Schule, kursSchule, setKursSchule, kursSperrungen, Nullify) \
    ONE(Schule, schule, setSchule, sperrungen, Nullify)

    STORE_RECORD(Sperrung, store::Record, SPERRUNG_PROPERTIES)
};
