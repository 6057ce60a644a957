#pragma once

#include "ModelFwd.h"
#include "RecordMacros.h"

// A substitution for one placed lesson on one date.
class Vertretung : public store::Record {
public:
#define VERTRETUNG_PROPERTIES(ATTR, ONE, MANY) \
    ATTR(QDate, datum, setDatum, {}) \
    ONE(Setzung, setzung, setSetzung, vertretungen, Nullify) \
    ONE(Schule, schule, setSchule, vertretung, Nullify) \
    ONE(Lehrer, lehrer, setLehrer, vertretungen, Nullify) \
    ONE(Raum, raum, setRaum, vertretungen, Nullify) \
    ONE(Fach, fach, setFach, vertretungen, Nullify) \
    ATTR(bool, frei, setFrei, false) \
    ATTR(bool, gueltig, setGueltig, true) \
    ATTR(bool, angerechnet, setAngerechnet, false) \
    ATTR(QDate, adhocDatum, setAdhocDatum, {}) \
    ATTR(QString, lehrerInfo, setLehrerInfo, {}) \
    ATTR(QString, klassenInfo, setKlassenInfo, {}) \
    ATTR(bool, infoGeaendert, setInfoGeaendert, false) \
    MANY(Fehl, fehle, vertretungen, Nullify) \
    ONE(Vertretung, von, setVon, zu, Nullify) \
    ONE(Vertretung, zu, setZu, von, Nullify) \
    ATTR(QByteArray, fenster, setFenster, {})

    STORE_RECORD(Vertretung, store::Record, VERTRETUNG_PROPERTIES)
};
