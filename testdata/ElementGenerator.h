#pragma once

#include "Schulbestand.h"

#include <set>

// The named elements of a school: subjects, rooms, teachers with their subjects, classes with
// class teachers and home rooms, and the teaching-distribution tables.
class ElementGenerator {
public:
    explicit ElementGenerator(Schulbestand& bestand) : b_(bestand) {}

    void erzeuge();

private:
    void faecher();
    void raeume();
    void lehrer();
    void klassen();
    void uvs();
    Lehrer* einLehrer(int nr);
    Klasse* eineKlasse(int nr);
    void eineUv(int nr, int fachUvs);
    int zuege() const;
    QString eindeutig(const QString& kuerzel);

    Schulbestand& b_;
    std::set<QString> lehrerKuerzel_;
};
