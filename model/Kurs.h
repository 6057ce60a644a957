#pragma once

#include "ModelFwd.h"
#include "RecordMacros.h"

// A course: the unit that is placed.
class Kurs : public store::Record {
public:
#define KURS_PROPERTIES(ATTR, ONE, MANY) \
    ONE(Fach, fach, setFach, kurse, Nullify) \
    MANY(Lehrer, lehrer, kurse, Nullify) \
    MANY(Klasse, klassen, kurse, Nullify) \
    MANY(Raum, raeume, kurse, Nullify) \
    ONE(Kopplung, kopplung, setKopplung, kurse, Nullify) \
    MANY(Stunde, stunden, kurs, Cascade) \
    MANY(Setzung, setzungen, kurs, Cascade) \
    MANY(Sperrung, sperrung, kurs, Cascade) \
    ONE(Schule, schule, setSchule, kurse, Nullify) \
    ATTR(int, faktor, setFaktor, 1) \
    ATTR(int, einzelstunden, setEinzelstunden, 0) \
    ATTR(int, stundenProTag, setStundenProTag, 1) \
    ATTR(int, tabelle, setTabelle, 1) \
    ATTR(bool, nichtVerplanen, setNichtVerplanen, false) \
    ATTR(bool, nichtZaehlenLehrer, setNichtZaehlenLehrer, false) \
    ATTR(bool, nichtZaehlenKlasse, setNichtZaehlenKlasse, false) \
    ATTR(QString, farbe, setFarbe, {}) \
    ATTR(QString, info, setInfo, {}) \
    ATTR(int, nr, setNr, 0) \
    ONE(Lehrer, angezeigterLehrer, setAngezeigterLehrer, angezeigtInKurs, Nullify) \
    ONE(Klasse, angezeigteKlasse, setAngezeigteKlasse, angezeigtInKurs, Nullify) \
    ONE(Raum, angezeigterRaum, setAngezeigterRaum, angezeigtInKurs, Nullify) \
    ONE(Kopplung, angezeigtInKopplung, setAngezeigtInKopplung, angezeigterKurs, Nullify) \
    ATTR(QByteArray, fenster, setFenster, {})

    STORE_RECORD(Kurs, store::Record, KURS_PROPERTIES)
};
