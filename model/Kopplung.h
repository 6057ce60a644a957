#pragma once

#include "ModelFwd.h"
#include "Element.h"


#include <vector>

namespace store {
struct Change;
}

// A coupling: courses taught in parallel.
class Kopplung : public Element {
public:
#define KOPPLUNG_PROPERTIES(ATTR, ONE, MANY) \
    MANY(Kurs, kurse, kopplung, Nullify) \
    ONE(Kurs, angezeigterKurs, setAngezeigterKurs, angezeigtInKopplung, Nullify) \
    MANY(Kombi, kombis, kopplung, Cascade)

    STORE_RECORD(Kopplung, Element, KOPPLUNG_PROPERTIES)

    // Keeps the shown course one of the coupling's courses whenever they change.
    static void reagiere(const store::Change& change);

    int kursZahl() const { return static_cast<int>(kurse().size()); }
    // No course has lessons left to place in the version being edited (so also a coupling
    // without courses).
    bool ganzGesetzt() const;
    // Teachers who teach more than one of the courses, and the subjects of the courses, by `nr`.
    std::vector<Lehrer*> doppelteLehrer() const;
    std::vector<Fach*> alleFaecher() const;

private:
    void behalteAngezeigtenKurs();
};
