#pragma once

#include "KonfliktArt.h"
#include "ModelFwd.h"
#include "Planmodus.h"

#include <vector>

class Konfliktmenge;

namespace store {
class Record;
}

// The conflict tests of one course at one cell, in every plan version the mode names. The tests run
// in a fixed order (the course, its teachers by nr, its classes by nr, its rooms; the lessons of a
// cell by nr), so that a lesson met by two tests always keeps the same kind.
class Konfliktsuche {
public:
    // `partner`: the course is tested as another course of the coupling being placed or moved.
    Konfliktsuche(const Kurs& kurs, Konfliktmenge& menge, bool partner, const Planmodus& modus);

    void beimSetzen(int tag, int stunde, Raum* mitRaum);
    void beimVerschieben(int tag, int stunde, bool ohneRaum, Raum* mitRaum,
                         const std::vector<const Planelement*>& ohneSetzmenge);

private:
    // How the lessons of a class at the cell count.
    enum class Klassenregel {
        alleWochen,         // every lesson; a fixed one gives 4 even for a coupled course
        eigeneKopplungFrei, // lessons of the course's own coupling are none (not for a partner)
        verschieben,        // the same for partners too, but the course's own lessons always count
    };

    // False, after noting the course as blocked, where the cell lies outside the week grid.
    bool zelleGueltig(int tag, int stunde, int woche);
    void pruefeKurs(int woche, int tag, int stunde);
    // The course, its teachers and its classes at one cell of one version.
    template <class LehrerListe, class KlassenListe>
    void pruefeBeteiligte(const LehrerListe& lehrer, const KlassenListe& klassen, int woche, int tag, int stunde,
                          Klassenregel regel);
    void pruefeLehrer(const Lehrer* lehrer, int woche, int tag, int stunde);
    void pruefeKlasse(const Klasse* klasse, int woche, int tag, int stunde, Klassenregel regel);
    void pruefeRaum(Raum* raum, int woche, int tag, int stunde, bool partner);
    // The user's block of the element, or else each of its lessons at the cell that `regel` names.
    template <class Regel>
    void pruefeElement(const Planelement* element, int woche, int tag, int stunde, KonfliktArt gesperrt, Regel regel);

    static KonfliktArt artDerSetzung(const Setzung* setzung, bool partner);
    KonfliktArt artSperrung() const;
    void melde(KonfliktArt art, const store::Record* element, int woche);

    Kurs* kurs_;
    Konfliktmenge& menge_;
    bool partner_;
    Planmodus modus_;
};
