#pragma once

#include "ModelFwd.h"
#include "Zelle.h"

#include <array>
#include <functional>
#include <vector>

// Deleting placed lessons in bulk: the courses of a range of elements, in the slots marked.
class Planloeschung {
public:
    // Kinds 1 teachers, 2 classes, 3 couplings, 4 subjects, 5 rooms; 6 stands for all courses.
    static constexpr int alleKurse = 6;

    struct Auftrag {
        std::vector<Kurs*> kurse;
        std::array<bool, zelle::anzahl> maske{}; // by cell index: lessons there go
        bool mitKopplung = false;                // a coupled course goes with its whole coupling; else it stays
        bool ohneFixiert = false;                // fixed lessons stay
        bool alleVersionen = false;              // every plan version, not only the one being edited
    };

    // The school's elements of a kind 1 to 5 in nr order; none for any other kind.
    static std::vector<Element*> elemente(const Schule* schule, int art);
    // The courses of the elements of that kind whose nr lies between the bounds (both included),
    // or every course of the school for kind 6; each once, in nr order. For a room these are the
    // courses allowed in it, wherever their lessons are.
    static std::vector<Kurs*> kurse(const Schule* schule, int art, int vonNr, int bisNr);

    // One undo step "Pläne löschen". Told the number of courses done after every tenth.
    // Returns the number of lessons deleted.
    static int loesche(Schule* schule, const Auftrag& auftrag, const std::function<void(int)>& fortschritt = {});

private:
    static int loescheInKurs(Kurs* kurs, const Auftrag& auftrag);
};
