#pragma once

#include "ModelFwd.h"
#include "RecordMacros.h"

#include <QDate>
#include <QString>

#include <vector>

class Konfliktmenge;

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

    // The lesson's mark in the grids: 2, plus 1 for a coupled course, plus 2 when fixed.
    int markierung() const;

    // Labels; with "aktionenGleichzeitig" they begin with the plan version in braces.
    QString langZeileMitRaum() const;
    QString kurzZeileMitRaum() const;
    QString langZeileMitRaumUndInfo() const;
    QString kurzZeileMitRaumUndInfo() const;

    // The course's lessons at this day and period in every version, this one included.
    std::vector<Setzung*> paralleleSetzungen() const;
    std::vector<Setzung*> gekoppelteSetzungen() const;
    // A room for the lesson, or null; only answers.
    Raum* besterRaum() const;

    // --- Substitutions of this lesson.
    void loescheVertretung(Vertretung* vertretung);
    bool alleKlassenFehlenAnDatum(const QDate& datum) const;
    bool fastAlleKlassenFehlenAnDatum(const QDate& datum) const;
    bool wirdVertretenAnDatum(const QDate& datum) const;
    Vertretung* vertretungAnDatum(const QDate& datum) const;
    // Frees the course's teachers and the lesson's room from substitutions at the lesson's slot.
    void bereinigeVertretunsplan();
    void bereinigeVertretunsplanNurRaum();

    // Draws the lesson's number and stamps the plan change on the teachers, classes and room.
    static void reagiere(const store::Change& change);

private:
    friend class Belegung;
    QString mitRaum(const QString& kurszeile) const;
    void stempleAenderung() const;

    std::vector<store::Record*> indexBesitzer_; // where the occupancy index holds the lesson
    int indexWoche_ = 0;
    int indexZelle_ = -1;
};
