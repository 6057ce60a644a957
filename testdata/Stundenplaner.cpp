/*
 * Places the lessons of each group into free cells, week by week, and creates one Setzung per
 * course and cell. Grids for teachers, courses and rooms, indexed by record number, decide what is
 * free; the blocks of a week are entered before its first search. The grids are sized at
 * construction, so teachers, courses and rooms must be complete by then.
 */
#include "Stundenplaner.h"

namespace {
constexpr int planFelder = Wochenraster::tage * Wochenraster::stunden;

// The grid cell of the index-th of the cells lessons are placed in.
int planFeld(int index)
{
    // Runs through the days first, then on to the next period: with five days, index 7 is day 3,
    // period 2.
    return zelle::index(index % Wochenraster::tage + 1, index / Wochenraster::tage + 1);
}

const Sperrung* sperrungIn(const store::RecordSetView<Sperrung>& sperrungen, int woche)
{
    for (const Sperrung* sperrung : sperrungen)
        if (sperrung->woche() == woche)
            return sperrung;
    // sperrenEin() dereferences the result, so each teacher and course needs a Sperrung for every
    // week before setze() runs.
    return nullptr;
}

int wochenstunden(const Kurs* kurs, int woche)
{
    for (const Stunde* stunde : kurs->stunden())
        if (stunde->woche() == woche)
            return stunde->wert();
    return 0;
}
} // namespace

Stundenplaner::Stundenplaner(Schulbestand& bestand)
    : b_(bestand), lehrer_(bestand.lehrer.size(), bestand.groesse.wochen),
      kurse_(bestand.kurse.size(), bestand.groesse.wochen), raeume_(bestand.raeume.size(), bestand.groesse.wochen)
{
}

void Stundenplaner::setze()
{
    for (int woche = 1; woche <= b_.groesse.wochen; ++woche) {
        sperrenEin(woche);
        for (const auto& gruppe : b_.gruppen)
            setze(gruppe, woche);
    }
}

void Stundenplaner::sperrenEin(int woche)
{
    for (const Lehrer* lehrer : b_.lehrer)
        lehrer_.sperre(lehrer->nr(), woche, sperrungIn(lehrer->sperrung(), woche)->wert());
    for (const Kurs* kurs : b_.kurse)
        kurse_.sperre(kurs->nr(), woche, sperrungIn(kurs->sperrung(), woche)->wert());
}

void Stundenplaner::setze(const std::vector<Kurs*>& gruppe, int woche)
{
    unsigned belegteTage = 0;
    // The hours of the first course count for the whole group; without an entry for the week
    // nothing is placed.
    const int anzahl = wochenstunden(gruppe.front(), woche);
    for (int nr = 0; nr < anzahl; ++nr) {
        const int feld = freiesFeld(gruppe, woche, belegteTage);
        // Further tries for this group fail too, but each still takes one random draw, so leaving
        // the loop here would change later results.
        if (feld < 0)
            continue;
        belegteTage |= 1u << zelle::tag(feld);
        for (Kurs* kurs : gruppe)
            setzung(kurs, woche, feld);
    }
}

// From a random start, the first cell on a day without a lesson of the group yet; -1 if none.
int Stundenplaner::freiesFeld(const std::vector<Kurs*>& gruppe, int woche, unsigned belegteTage)
{
    const int start = b_.zufall.zahl(0, planFelder - 1);
    for (int i = 0; i < planFelder; ++i) {
        // Wraps round, so that no cell is missed: of 30 cells, start 28 tries 28, 29, 0 and so on.
        const int feld = planFeld((start + i) % planFelder);
        if (!(belegteTage & (1u << zelle::tag(feld))) && frei(gruppe, woche, feld))
            return feld;
    }
    return -1;
}

bool Stundenplaner::frei(const std::vector<Kurs*>& gruppe, int woche, int feld) const
{
    // Compares with lessons placed before, not the group's courses with each other; those of a
    // coupling have distinct teachers.
    for (const Kurs* kurs : gruppe) {
        if (!kurse_.frei(kurs->nr(), woche, feld))
            return false;
        for (const Lehrer* lehrer : kurs->lehrer())
            if (!lehrer_.frei(lehrer->nr(), woche, feld))
                return false;
    }
    return true;
}

// The course comes last: only then do the model's reactions stamp its teachers and classes, once.
void Stundenplaner::setzung(Kurs* kurs, int woche, int feld)
{
    auto* setzung = b_.neu<Setzung>();
    setzung->setWoche(woche);
    setzung->setTag(zelle::tag(feld));
    setzung->setStunde(zelle::stunde(feld));
    setzung->setNr(b_.zufall.zahl(1, 10000));
    setzung->setFixiert(b_.zufall.chance(5));
    Raum* raum = freierRaum(kurs, woche, feld);
    // Taken at once, so that the next course of the group gets another room; with none free the
    // lesson is placed without a room.
    if (raum)
        raeume_.belege(raum->nr(), woche, feld);
    setzung->setRaum(raum);
    setzung->setKurs(kurs);
    for (const Lehrer* lehrer : kurs->lehrer())
        lehrer_.belege(lehrer->nr(), woche, feld);
}

Raum* Stundenplaner::freierRaum(const Kurs* kurs, int woche, int feld) const
{
    for (Raum* raum : kurs->raeume())
        if (raeume_.frei(raum->nr(), woche, feld))
            return raum;
    return nullptr;
}
