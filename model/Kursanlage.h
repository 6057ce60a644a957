#pragma once

#include "ModelFwd.h"
#include "Regeln.h"

#include <QByteArray>

namespace store {
class Record;
}

// Creates the courses of a school: with the user's course defaults and the school's template grids,
// or as a copy of another course; and removes a course with its lessons. Runs inside the caller's
// action.
class Kursanlage {
public:
    explicit Kursanlage(Schule& schule) : schule_(schule) {}

    Kurs* neuerKurs(store::Record* element);
    Kurs* kopie(const Kurs& quelle);
    static void entferne(Kurs* kurs);

private:
    // A course of the school without anything else; its number follows when it is complete.
    Kurs* leererKurs();
    Sperrung* neueSperrung(Kurs* kurs, const QByteArray& wert, int woche);
    void neueStunde(Kurs* kurs, int wert, int woche);
    static void mitVorgaben(Kurs* kurs, const Kursvorgaben& vorgaben);
    static void verknuepfe(Kurs* kurs, store::Record* element);

    Schule& schule_;
};
