#pragma once

#include "ModelFwd.h"

// Makes a new element of one kind (a row of the abbreviation management) with the school's
// defaults, first in the list: abbreviation "???", empty info, number 0, every other element of
// the kind moved down by one. Teachers, classes and rooms get a copy of the school's template
// grid of every plan version, teachers and classes a copy of its template target loads, a new
// teacher the school's standard subjects. Runs inside the caller's action.
class Elementanlage {
public:
    explicit Elementanlage(Schule& schule) : schule_(schule) {}

    Element* neuesElement(int zeile);

private:
    Element* leeresElement(int art);
    void gitterVonVorlagen(Planelement* element);
    void sollVonVorlagen(Sollelement* element, bool lehrer);

    Schule& schule_;
};
