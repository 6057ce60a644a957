/*
 * Collects what placing a lesson at a cell, or moving one there, would run into. The overloads
 * that return a set start an empty one and pass it to the overloads that fill it. Those either go
 * through the coupling, calling themselves once per course with the coupling switched off, or run
 * one Konfliktsuche for this course alone. The courses of a coupling thus all add to the same set.
 */
#include "Records.h"

#include "Konfliktsuche.h"

#include <algorithm>

Konfliktmenge Kurs::konflikteAnTag(int tag, int stunde, Raum* mitRaum, bool mitKopplung, bool zumSetzen,
                                   const Planstand& stand) const
{
    Konfliktmenge menge;
    konflikteAnTag(tag, stunde, mitRaum, mitKopplung, menge, false, zumSetzen, stand);
    return menge;
}

void Kurs::konflikteAnTag(int tag, int stunde, Raum* mitRaum, bool mitKopplung, Konfliktmenge& mitMenge,
                          bool istKopplKurs, bool zumSetzen, const Planstand& stand) const
{
    if (mitKopplung && kopplung()) {
        // The list includes this course, so it is searched inside the loop and the return below
        // keeps it from being searched twice.
        for (const Kurs* k : gekoppelteKurse()) {
            const bool selbst = k == this;
            k->konflikteAnTag(tag, stunde, selbst ? mitRaum : k->angezeigterRaum(), false, mitMenge, !selbst,
                              zumSetzen, stand);
        }
        return;
    }
    // Tested per course: in a coupling, a fully placed course adds nothing while the others are
    // still searched.
    if (zumSetzen && !nichtGanzGesetzt())
        return;
    Konfliktsuche(*this, mitMenge, istKopplKurs, Planmodus(stand)).beimSetzen(tag, stunde, mitRaum);
}

Konfliktmenge Kurs::konflikteAnAltemTag(int alterTag, int alteStunde, int neuerTag, int neueStunde, bool ohneRaum,
                                        Raum* mitRaum, bool mitKopplung,
                                        const std::vector<const Planelement*>& ohneSetzmenge,
                                        const Planstand& stand) const
{
    Konfliktmenge menge;
    konflikteAnAltemTag(alterTag, alteStunde, neuerTag, neueStunde, ohneRaum, mitRaum, mitKopplung, ohneSetzmenge,
                        menge, false, stand);
    return menge;
}

void Kurs::konflikteAnAltemTag(int alterTag, int alteStunde, int neuerTag, int neueStunde, bool ohneRaum,
                               Raum* mitRaum, bool mitKopplung, const std::vector<const Planelement*>& ohneSetzmenge,
                               Konfliktmenge& mitMenge, bool istKopplKurs, const Planstand& stand) const
{
    if (mitKopplung && kopplung()) {
        // Each coupled course moves with the room it uses at the old cell.
        for (const Kurs* k : gekoppelteKurse()) {
            const bool selbst = k == this;
            k->konflikteAnAltemTag(alterTag, alteStunde, neuerTag, neueStunde, ohneRaum,
                                   selbst ? mitRaum : k->aktuellerRaumAnTag(alterTag, alteStunde), false, ohneSetzmenge,
                                   mitMenge, !selbst, stand);
        }
        return;
    }
    // Unlike placing, moving has no test for lessons left to place, so a fully placed course is
    // searched too.
    Konfliktsuche(*this, mitMenge, istKopplKurs, Planmodus(stand))
        .beimVerschieben(neuerTag, neueStunde, ohneRaum, mitRaum, ohneSetzmenge);
}

// A lesson at a cell outside the week grid cannot go into any room.
int Kurs::konflikteInSetzungenFuerRaum(const Raum* raum, const std::vector<Setzung*>& setzungen) const
{
    if (!raum)
        return 0;
    return static_cast<int>(std::count_if(setzungen.begin(), setzungen.end(), [&](const Setzung* s) {
        // The grid test comes first, so the room is asked only about cells inside the week, each
        // in the lesson's own version.
        const bool frei = zelle::gueltig(s->tag(), s->stunde()) && raum->freiInWoche(s->woche(), s->tag(), s->stunde());
        // Of three lessons, one already in the room, one finding it free and one finding it taken,
        // only the last counts: 1.
        return s->raum() != raum && !frei;
    }));
}
