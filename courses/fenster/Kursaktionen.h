#pragma once

#include "ModelFwd.h"

#include <QString>

class Kursdialoge;
class QWidget;

// The edits of one course that run a chooser, shared by the course window, the course lists and
// the distribution tables: each asks on the given window, changes the course only when the
// chooser ends with OK, and warns of a teacher doubled in the course's coupling afterwards.
class Kursaktionen {
public:
    Kursaktionen(QWidget* fenster, Kursdialoge& dialoge) : fenster_(fenster), dialoge_(dialoge) {}

    void lehrer(Kurs& kurs);
    void fach(Kurs& kurs);
    void klassen(Kurs& kurs);
    // With `gesetzteBehalten` the rooms in use stay allowed (the lists).
    void raeume(Kurs& kurs, bool gesetzteBehalten);
    void kopplung(Kurs& kurs);

    // For a course with lessons: asks the question (with the course's line in `text`'s
    // placeholder) and on "Ja" removes its lessons of every version. True when it has none now.
    bool ohneSetzungen(Kurs& kurs, const QString& text,
                       const QString& info = QStringLiteral("Sollen die gesetzen Stunden aus den Plänen entfernt werden?"));
    void warneDoppelteLehrer(const Kurs& kurs);

    static QString gesetztText() { return QStringLiteral("Änderung nicht möglich. Der Kurs \n%1 \nist schon im Plan gesetzt."); }

private:
    QWidget* fenster_;
    Kursdialoge& dialoge_;
};
