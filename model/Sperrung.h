#pragma once

#include "Belegungseintrag.h"
#include "ModelFwd.h"
#include "RecordMacros.h"

#include <array>

// A blocking grid of 112 cells for one plan version. The file keeps only the user's blocks (1) in
// `wert`; the lesson marks 2 to 5 are read from the occupancy index, so they always match the
// placed lessons and a block under a lesson comes back when the lesson leaves.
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

    // The cell value (Zellwert) of a day and period; 0 outside the grid.
    int wertAnTag(int tag, int stunde) const;
    int wertAnZelle(int index) const;
    // All 112 cell values, lesson marks included.
    std::array<int, 112> zellwerte() const;
    // Stores a value in one cell; only 0 and 1 mean something to keep (lesson marks are derived).
    void setzeWert(int wert, int tag, int stunde);
    // Keeps only the user's blocks.
    void nurSperrungen();
    // The teacher, class, room or course the grid belongs to; null for the school's templates.
    store::Record* besitzer() const;

private:
    friend class Belegung;
    // The owner's kept values when this is the grid the index holds for its owner and version.
    const Zellwerte* werteImIndex() const;
    // The cell value from the user's blocks and the lessons in the index, without kept values.
    int neuBerechnet(int index) const;

    store::Record* indexBesitzer_ = nullptr;
    int indexWoche_ = 0;
};
