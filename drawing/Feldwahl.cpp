/*
 * Maps a plan's kind and two switches to the fields a cell names, starting from all false.
 */
#include "Feldwahl.h"

#include "Records.h"

Feldwahl Feldwahl::fuer(int art, bool zeigKopplung, const Setzung& setzung, bool raumAnzeigen)
{
    // A lesson without a coupling keeps its class or teacher even with the switch on.
    const bool kopplungZeigen = zeigKopplung && setzung.kurs() && setzung.kurs()->kopplung();
    Feldwahl f;
    switch (art) {
    case 1:
        f.fach = true;
        f.raum = raumAnzeigen;
        f.klasse = !kopplungZeigen;
        break;
    case 2:
        f.lehrer = !kopplungZeigen;
        f.fach = true;
        f.raum = raumAnzeigen;
        break;
    case 5:
        // The room is the plan's own: its flag switches the subject instead.
        f.lehrer = true;
        f.fach = raumAnzeigen;
        f.klasse = !kopplungZeigen;
        break;
    default: return f;
    }
    // Only the three known kinds get here.
    f.kopplung = kopplungZeigen;
    f.gueltig = true;
    return f;
}
