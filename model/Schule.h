#pragma once

#include "ModelFwd.h"
#include "RecordMacros.h"

// The one school record of a document, root of its graph.
class Schule : public store::Record {
public:
#define SCHULE_PROPERTIES(ATTR, ONE, MANY) \
    ATTR(int, maximaleWochen, setMaximaleWochen, 1) \
    ATTR(int, aktuelleWoche, setAktuelleWoche, 1) \
    ATTR(int, maximaleTage, setMaximaleTage, 5) \
    ATTR(int, teiler, setTeiler, 1) \
    ATTR(int, vorkommaStellen, setVorkommaStellen, 2) \
    ATTR(int, nachkommaStellen, setNachkommaStellen, 2) \
    ATTR(QString, wertFormat, setWertFormat, {}) \
    ATTR(double, druckLinkerRand, setDruckLinkerRand, 1.5) \
    ATTR(double, druckObererRand, setDruckObererRand, 1.5) \
    ATTR(QString, druckSchrift, setDruckSchrift, {}) \
    ATTR(QString, planSchrift, setPlanSchrift, {}) \
    ATTR(QString, kuerzelSchrift, setKuerzelSchrift, {}) \
    ATTR(double, planBreite, setPlanBreite, 0.0) \
    ATTR(double, planHoehe, setPlanHoehe, 0.0) \
    ATTR(double, planWertBreite, setPlanWertBreite, 0.0) \
    ATTR(QByteArray, fenster, setFenster, {}) \
    MANY(Lehrer, lehrer, schule, Cascade) \
    MANY(Klasse, klassen, schule, Cascade) \
    MANY(Fach, faecher, schule, Cascade) \
    MANY(Kopplung, kopplungen, schule, Cascade) \
    MANY(Raum, raeume, schule, Cascade) \
    MANY(UV, uvs, schule, Cascade) \
    MANY(Kurs, kurse, schule, Cascade) \
    MANY(Setzung, setzungen, schule, Cascade) \
    MANY(Vertretung, vertretung, schule, Cascade) \
    MANY(Fehl, fehle, schule, Cascade) \
    MANY(Stunde, stunden, schule, Cascade) \
    MANY(Sperrung, sperrungen, schule, Cascade) \
    MANY(Zeit, zeiten, schule, Cascade) \
    MANY(Sperrung, grunddatenSperrungen, grunddatenSchule, Cascade) \
    MANY(Sperrung, kursSperrungen, kursSchule, Cascade) \
    MANY(Stunde, lehrerSollStunden, lehrerSollSchule, Cascade) \
    MANY(Stunde, klassenSollStunden, klassenSollSchule, Cascade) \
    MANY(Automatik, automatik, schule, Cascade) \
    MANY(Version, versionen, schule, Cascade) \
    MANY(VBemerkung, vBemerkung, schule, Cascade) \
    MANY(VBemAllg, vBemAllg, schule, Cascade) \
    MANY(VGrund, vGrund, schule, Cascade) \
    MANY(Kombi, kombis, schule, Cascade)

    STORE_RECORD(Schule, store::Record, SCHULE_PROPERTIES)
};
