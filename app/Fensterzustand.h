#pragma once

#include <QDate>
#include <QString>

// What a window tells about itself beyond its identifier, so that it can be remembered at quit
// and reopened in the same state: the day of a day window, the element kind of an absence or
// overview window, the check of a check window, the pane of the settings window, the kind row of
// the abbreviation window.
struct Fensterangaben {
    QDate datum;
    int art = 0;
    int pruefArt = 0;
    QString bereich;
    int zeile = -1;
};

// Implemented by every window of the school that is remembered by more than its identifier.
class Fensterzustand {
public:
    virtual ~Fensterzustand() = default;
    virtual Fensterangaben fensterangaben() const = 0;
};
