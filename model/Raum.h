#pragma once

#include "ModelFwd.h"
#include "Planelement.h"

// A room.
class Raum : public Planelement {
public:
#define RAUM_PROPERTIES(ATTR, ONE, MANY) \
    MANY(Setzung, setzungen, raum, Nullify) \
    MANY(Kurs, kurse, raeume, Nullify) \
    MANY(Kurs, angezeigtInKurs, angezeigterRaum, Nullify) \
    MANY(Sollelement, sollelemente, raum, Nullify) \
    MANY(Vertretung, vertretungen, raum, Nullify)

    STORE_RECORD(Raum, Planelement, RAUM_PROPERTIES)

    // Always the lessons of the version being edited: a room shows one version at a time.
    std::vector<Setzung*> setzungenAnTag(int tag, int stunde) const override;
    // The room already takes a lesson moved out of another room then.
    bool vertrittSchonAnDatum(const QDate& datum, int stunde) const override;
    // A lesson held in this room is cancelled then, so the room falls free.
    bool vertretungFreiAnDatum(const QDate& datum, int stunde) const override;

    // Substitution-hour counters exist on rooms only so that the substitute chooser can read
    // teachers and rooms alike; they are not stored.
    int vStunden1() const { return vStunden1_; }
    int vStunden2() const { return vStunden2_; }
    void setVStunden1(int v) { vStunden1_ = v; }
    void setVStunden2(int v) { vStunden2_ = v; }

private:
    int vStunden1_ = 0;
    int vStunden2_ = 0;
};
