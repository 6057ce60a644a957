#pragma once

#include "Schulbestand.h"

// What each plan version holds: period labels, the school's templates, the courses' weekly
// lessons, the target loads of teachers and classes, and a blocking grid for every teacher, class,
// room and course.
class VersionsGenerator {
public:
    explicit VersionsGenerator(Schulbestand& bestand) : b_(bestand) {}

    void erzeuge();

private:
    void zeiten(int woche);
    void wochenstunden(const std::vector<Kurs*>& gruppe);
    void vorlagen(int woche);
    void sollStunden(int woche);
    void soll(Sollelement* element, int woche, int wert);
    void sperrungen(int woche);
    Sperrung* sperrung(int woche, int gesperrt);
    int zufallsfeld();

    Schulbestand& b_;
};
