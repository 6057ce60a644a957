#pragma once

#include "Schulbestand.h"
#include "Wochenraster.h"

// Places the lessons of every plan version. The lessons of a course group go on distinct days,
// into cells where neither a teacher nor a course of the group is blocked and no teacher is busy;
// each lesson gets the first of its course's rooms that is free there, or none. A lesson that
// finds no such cell stays unplaced, as in a plan still being made.
class Stundenplaner {
public:
    explicit Stundenplaner(Schulbestand& bestand);

    void setze();
    // Blocked and busy cells of the teachers, by teacher nr.
    const Wochenraster& lehrerBelegung() const { return lehrer_; }

private:
    void sperrenEin(int woche);
    void setze(const std::vector<Kurs*>& gruppe, int woche);
    int freiesFeld(const std::vector<Kurs*>& gruppe, int woche, unsigned belegteTage);
    bool frei(const std::vector<Kurs*>& gruppe, int woche, int feld) const;
    void setzung(Kurs* kurs, int woche, int feld);
    Raum* freierRaum(const Kurs* kurs, int woche, int feld) const;

    Schulbestand& b_;
    Wochenraster lehrer_;
    Wochenraster kurse_;
    Wochenraster raeume_;
};
