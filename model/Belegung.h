#pragma once

#include "Belegungseintrag.h"
#include "Context.h"
#include "ModelFwd.h"

// The occupancy index of one school: for every teacher, class, room and course, its grid and number
// record of each plan version and its lessons cell by cell (kept in each owner's Belegungseintrag).
// It hears every change of the store, also undo and redo, so it is exact inside an action too.
class Belegung {
public:
    explicit Belegung(store::Context& context);

    // The entry of a teacher, class, room or course; null for any other record.
    static Belegungseintrag* eintrag(const store::Record* besitzer);
    // Makes sure the index of this record's context exists (it is built from the graph once).
    static void sicherstellen(const store::Record* record);
    // The cell values of the owner's grid in a version (what its Sperrung::wertAnZelle gives), all
    // 0 when it has no grid there. Computed once and kept until a change touches them.
    static const Zellwerte& zellwerte(const store::Record* besitzer, int woche);

private:
    void aufAenderung(const store::Change& change);
    void indexiere(Setzung* setzung);
    void entferne(Setzung* setzung);
    void indexiere(Sperrung* sperrung);
    void indexiere(Stunde* stunde);
    void indexiereKurs(Kurs* kurs);
    static void verwerfeKurs(const Kurs* kurs);

    store::CallbackList<store::Change>::Subscription listening_;
};
