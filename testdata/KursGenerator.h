#pragma once

#include "Schulbestand.h"

// The courses of a school: first the couplings, each with three or four courses of the same
// classes and distinct teachers, then single courses until the size is reached.
class KursGenerator {
public:
    explicit KursGenerator(Schulbestand& bestand);

    void erzeuge();

private:
    void kopplung(int nr);
    void kombi(Kopplung* kopplung, int nr);
    Kurs* kurs(const std::vector<Klasse*>& klassen, std::vector<Lehrer*>& vergeben, int lehrerAnzahl);
    void eigenschaften(Kurs* kurs);
    void raeume(Kurs* kurs);
    std::vector<Klasse*> klassen(int hoechstens);
    Lehrer* lehrer(const std::vector<Lehrer*>& vergeben);
    Lehrer* ziehe(const std::vector<Lehrer*>& vergeben);

    Schulbestand& b_;
    std::vector<int> kurseJeLehrer_; // by teacher nr, to spread the courses evenly
};
