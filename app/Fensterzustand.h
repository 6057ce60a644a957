#pragma once

#include <QDate>
#include <QString>

#include <vector>

class Element;
class Kurs;

// What a window tells about itself beyond its identifier, so that it can be remembered at quit
// and reopened in the same state: the day of a day window, the element kind of an absence or
// overview window, the check of a check window, the pane of the settings window, the kind row of
// the abbreviation window. The courses a placement window opens for are handed over, never
// remembered.
struct Fensterangaben {
    QDate datum;
    int art = 0;
    int pruefArt = 0;
    QString bereich;
    int zeile = -1;
    std::vector<Kurs*> kurse;
    // The element a print dialog opens for, handed over from its plan window, never remembered.
    Element* element = nullptr;
};

// Implemented by every window of the school that is remembered by more than its identifier.
class Fensterzustand {
public:
    virtual ~Fensterzustand() = default;
    virtual Fensterangaben fensterangaben() const = 0;
};
