#pragma once

#include "ModelFwd.h"

namespace store {
class Context;
}

// Copies one plan version into another: the target loads of teachers and classes, the weekly
// lessons of courses, and on request the placed lessons and the period titles.
class Versionskopie {
public:
    // What the planner answers when lessons of the source would meet lessons already placed in
    // the target.
    enum class Antwort { Abbrechen = -1, Behalten = 0, Verdraengen = 1 };

    struct Auftrag {
        int von = 1;
        int zu = 1;
        bool mitSetzungen = false; // "versCopyArt" 1
        bool mitZeiten = false;    // "versCopyMitZeiten"
    };

    // Whether some day and period holds, in both versions, lessons that share a room, a teacher
    // or a class. Couplings are not looked at.
    static bool kollidiert(const Schule& schule, int von, int zu);

    // One undo step "Planversion kopieren". Nothing happens for Abbrechen or when source and
    // target are the same version.
    static void kopiere(store::Context& context, Schule& schule, const Auftrag& auftrag, Antwort antwort);

private:
    static void kopiereZahlen(Schule& schule, int von, int zu);
    static void kopiereSetzungen(Schule& schule, int von, int zu, Antwort antwort);
    static void kopiereZeiten(const Schule& schule, int von, int zu);
    // Whether the lesson may go into the target cell; with Verdraengen what stands there goes.
    static bool raeumeZiel(const Setzung& quelle, int zu, Antwort antwort);
};
