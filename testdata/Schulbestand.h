#pragma once

#include "Records.h"
#include "SchulGroesse.h"
#include "Zufall.h"

#include "Context.h"

#include <vector>

// What the parts of the school generator share while they build one school: where records go,
// the one random source (so that the order of the parts fixes every draw) and what exists so far.
struct Schulbestand {
    Schulbestand(store::Context& c, const SchulGroesse& g) : context(c), groesse(g), zufall(20240814) {}

    // A new record of the school.
    template <class T>
    T* neu()
    {
        T* record = context.insert<T>();
        record->setSchule(schule);
        return record;
    }

    store::Context& context;
    const SchulGroesse groesse;
    Zufall zufall;

    Schule* schule = nullptr;
    std::vector<Lehrer*> lehrer;
    std::vector<Klasse*> klassen;
    std::vector<Raum*> raeume;
    std::vector<Fach*> faecher;
    std::vector<Kurs*> kurse;
    // Courses that are placed together: the courses of one coupling, or one course alone.
    std::vector<std::vector<Kurs*>> gruppen;
};
