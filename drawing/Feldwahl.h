#pragma once

#include "ModelFwd.h"

// Which of a lesson's fields a plan cell names, by the kind of plan: a teacher's plan names
// subject and class, a class plan teacher and subject, a room plan teacher, subject and class;
// with the coupling switch on, a coupled lesson names its coupling in the class's place.
struct Feldwahl {
    bool lehrer = false;
    bool fach = false;
    bool klasse = false;
    bool kopplung = false;
    bool raum = false;
    // False for a plan kind other than teacher (1), class (2) or room (5): such a cell shows nothing.
    bool gueltig = false;

    static Feldwahl fuer(int art, bool zeigKopplung, const Setzung& setzung, bool raumAnzeigen);
};
