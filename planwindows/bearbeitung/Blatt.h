#pragma once

#include <QColor>
#include <QString>

#include <vector>

// A question put to the planner as a sheet over the acting window, as data: the windows show every
// kind with one dialog, and the edits learn the answer as the code of the pressed button.
enum class Blattart {
    schwacheKonflikte, // weak conflicts: displace what is in the way?
    starkeKonflikte,   // the action is refused; one confirming button
    kopplung,          // a coupled lesson: the one course or the whole coupling?
    raumtausch,        // alert: swap the rooms of two lessons?
    stundentausch,     // alert: swap two slots for the whole school?
};

// The codes the buttons return.
namespace antwort {
constexpr int abbrechen = 0;
constexpr int setzen = 1;   // weak-conflict sheet: displace and go ahead
constexpr int ok = 1;       // strong-conflict sheet, room-swap alert
constexpr int kurs = 1;     // coupling sheet: only this course's lesson
constexpr int kopplung = 2; // coupling sheet: the lessons of the whole coupling
constexpr int nein = 1;     // slot-swap alert: the default button
constexpr int ja = 0;       // slot-swap alert
} // namespace antwort

struct Blattzeile {
    QString text;
    QColor farbe = Qt::black;
    bool ausgewaehlt = false;
};

struct Blattknopf {
    QString titel;
    int code = antwort::abbrechen;
    bool standard = false; // the default button (Return)
};

struct Blatt {
    Blattart art = Blattart::starkeKonflikte;
    // The title of the sheet's window; empty gives the title of its kind.
    QString titel;
    // The heading of a sheet, the message of an alert.
    QString ueberschrift;
    // The line naming the lesson or course of a sheet, the informative text of an alert.
    QString kursZeile;
    // The listed conflicts or coupled lessons, in the order shown; none for the alerts.
    std::vector<Blattzeile> zeilen;
    std::vector<Blattknopf> knoepfe;
};

// How an edit asks: the windows show the sheet modally on their window and return the pressed
// button's code; tests answer from a script.
class Rueckfrage {
public:
    virtual ~Rueckfrage() = default;
    virtual int frage(const Blatt& blatt) = 0;
};
