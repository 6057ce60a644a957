/*
 * Decides whether a course may take a cell, reading the plan without changing it. Grid values are
 * sorted into free, blocked and taken, either for one version or across all grids of the course.
 * Placeability then joins the course's own grid with its teachers and classes, while the room
 * queries stand apart and have to be asked separately. The remainder tests at the end feed back
 * into placeability, because a course with nothing left to place is let through.
 */
#include "Records.h"


#include <algorithm>

namespace {
bool gleichzeitig(const Kurs& kurs)
{
    return kurs.schule() && kurs.schule()->gleichzeitig();
}

int wertInWoche(const Kurs& kurs, int woche, int tag, int stunde)
{
    const Sperrung* g = kurs.sperrungInWoche(woche);
    return g ? g->wertAnTag(tag, stunde) : 0;
}

// With "aktionenGleichzeitig" every grid of the course counts: free means free in all of them,
// blocked or taken means so in one.
template <class Test>
bool inAllenSperrungen(const Kurs& kurs, int tag, int stunde, Test test)
{
    // Without any grid this is true, while the counterpart below is false: such a course is free
    // and neither blocked nor taken.
    const auto grids = kurs.sperrung();
    return std::all_of(grids.begin(), grids.end(), [&](const Sperrung* g) { return test(g->wertAnTag(tag, stunde)); });
}

template <class Test>
bool inEinerSperrung(const Kurs& kurs, int tag, int stunde, Test test)
{
    const auto grids = kurs.sperrung();
    return std::any_of(grids.begin(), grids.end(), [&](const Sperrung* g) { return test(g->wertAnTag(tag, stunde)); });
}

// Grid values: 0 is free, 1 is blocked, anything above is taken. Across several grids the answers
// can overlap: values 1 and 3 in two grids make the cell both blocked and taken.
bool istFrei(int wert) { return wert == 0; }
bool istGesperrt(int wert) { return wert == 1; }
bool istBesetzt(int wert) { return wert > 1; }

// Every course of the coupling finds one of its rooms free, and the distinct free rooms suffice
// for all courses that need a room. `frei` asks one room.
template <class Frei>
bool genugRaeumeFuerKopplung(const Kurs& kurs, Frei frei)
{
    const std::vector<Kurs*> kurse = kurs.gekoppelteKurse();
    std::vector<const Raum*> freie;
    std::size_t ohneRaeume = 0;
    for (const Kurs* k : kurse) {
        if (k->raeume().empty()) {
            // A course without allowed rooms needs none, so it is taken out of the number of rooms
            // required.
            ++ohneRaeume;
            continue;
        }
        bool einerFrei = false;
        for (const Raum* r : k->raeume()) {
            if (!frei(r))
                continue;
            einerFrei = true;
            // A room shared by several courses goes in once, otherwise it would be counted as
            // several rooms.
            if (std::find(freie.begin(), freie.end(), r) == freie.end())
                freie.push_back(r);
        }
        if (!einerFrei)
            return false;
    }
    // Three courses, one without rooms and two whose only free room is the same one: 3 - 1 = 2
    // needed, 1 free, so false. Only numbers are compared; no room is assigned to a course.
    return kurse.size() - ohneRaeume <= freie.size();
}

// A class admits a coupled course where it holds only lessons of that same coupling.
bool klasseLaesstZu(const Kurs& kurs, const Klasse* klasse, int tag, int stunde)
{
    if (klasse->freiAnTag(tag, stunde))
        return true;
    // Without the coupling test, two uncoupled courses would match below, since both couplings are
    // null. Without the taken test, a blocked class holding no lessons would pass, because all_of
    // is true for an empty list.
    if (!kurs.kopplung() || !klasse->besetztAnTag(tag, stunde))
        return false;
    const std::vector<Setzung*> dort = klasse->setzungenAnTag(tag, stunde);
    return std::all_of(dort.begin(), dort.end(),
                       [&](const Setzung* s) { return s->kurs()->kopplung() == kurs.kopplung(); });
}
} // namespace

// ---------------------------------------------------------------- the course's own grid

bool Kurs::freiAnTag(int tag, int stunde) const
{
    // When all versions count at once, the version being edited plays no part: values 0 and 2 in
    // two grids mean not free, whichever version is open.
    return gleichzeitig(*this) ? inAllenSperrungen(*this, tag, stunde, istFrei) : freiInWoche(aktuelleWoche(), tag, stunde);
}

bool Kurs::gesperrtAnTag(int tag, int stunde) const
{
    return gleichzeitig(*this) ? inEinerSperrung(*this, tag, stunde, istGesperrt)
                          : gesperrtInWoche(aktuelleWoche(), tag, stunde);
}

bool Kurs::besetztAnTag(int tag, int stunde) const
{
    return gleichzeitig(*this) ? inEinerSperrung(*this, tag, stunde, istBesetzt)
                          : besetztInWoche(aktuelleWoche(), tag, stunde);
}

bool Kurs::freiInWoche(int woche, int tag, int stunde) const
{
    return istFrei(wertInWoche(*this, woche, tag, stunde));
}

bool Kurs::gesperrtInWoche(int woche, int tag, int stunde) const
{
    return istGesperrt(wertInWoche(*this, woche, tag, stunde));
}

bool Kurs::besetztInWoche(int woche, int tag, int stunde) const
{
    return istBesetzt(wertInWoche(*this, woche, tag, stunde));
}

// ---------------------------------------------------------------- rooms

bool Kurs::raumFreiAnTag(int tag, int stunde) const
{
    const auto alle = raeume();
    // The empty case needs its own test, as any_of over no rooms would give false.
    return alle.empty() ||
           std::any_of(alle.begin(), alle.end(), [&](const Raum* r) { return r->freiAnTag(tag, stunde); });
}

bool Kurs::raumFreiInWoche(int woche, int tag, int stunde) const
{
    const auto alle = raeume();
    return alle.empty() ||
           std::any_of(alle.begin(), alle.end(), [&](const Raum* r) { return r->freiInWoche(woche, tag, stunde); });
}

bool Kurs::raumKopplFreiAnTag(int tag, int stunde) const
{
    return genugRaeumeFuerKopplung(*this, [&](const Raum* r) { return r->freiAnTag(tag, stunde); });
}

bool Kurs::raumKopplFreiInWoche(int woche, int tag, int stunde) const
{
    return genugRaeumeFuerKopplung(*this, [&](const Raum* r) { return r->freiInWoche(woche, tag, stunde); });
}

// ---------------------------------------------------------------- placeability

bool Kurs::setzbarAnTag(int tag, int stunde, bool mitKopplung) const
{
    // Comes before the shortcut for fully placed courses, which would otherwise accept cells
    // outside the week.
    if (!zelle::gueltig(tag, stunde))
        return false;
    if (mitKopplung && kopplung()) {
        const std::vector<Kurs*> kurse = gekoppelteKurse();
        // Each course is asked without coupling, which ends the recursion; one refusal refuses the
        // cell for the whole coupling.
        return std::all_of(kurse.begin(), kurse.end(),
                           [&](const Kurs* k) { return k->setzbarAnTag(tag, stunde, false); });
    }
    // A fully placed course never stands in the way of its coupling.
    if (!nichtGanzGesetzt())
        return true;
    if (!freiAnTag(tag, stunde))
        return false;
    const auto alleLehrer = lehrer();
    const auto alleKlassen = klassen();
    // Teachers must be free outright, even where the lesson in the way belongs to the same
    // coupling; only classes get that exception.
    return std::all_of(alleLehrer.begin(), alleLehrer.end(),
                       [&](const Lehrer* l) { return l->freiAnTag(tag, stunde); }) &&
           std::all_of(alleKlassen.begin(), alleKlassen.end(),
                       [&](const Klasse* k) { return klasseLaesstZu(*this, k, tag, stunde); });
}

bool Kurs::kompriSetzbarAnTag(int tag, int stunde) const
{
    // No shortcut for fully placed courses here: the grid, teachers and classes are tested
    // whatever is left to place.
    if (!zelle::gueltig(tag, stunde) || !freiAnTag(tag, stunde))
        return false;
    const auto alleLehrer = lehrer();
    const auto alleKlassen = klassen();
    auto frei = [&](const Planelement* e) { return e->freiAnTag(tag, stunde); };
    return std::all_of(alleLehrer.begin(), alleLehrer.end(), frei) &&
           std::all_of(alleKlassen.begin(), alleKlassen.end(), frei);
}

// ---------------------------------------------------------------- still to place

bool Kurs::nichtGanzGesetzt() const
{
    // A course that is not to be planned has a remainder of 0, so it counts as fully placed and
    // setzbarAnTag accepts it at any cell of the week.
    return restStunden() > 0;
}

bool Kurs::nichtGanzGesetztInWoche(int woche) const
{
    const Stunde* soll = stundeInWoche(woche);
    // A version without a weekly-lesson record has a target of 0, so nothing is missing there.
    return anzahlSetzungenInWoche(woche) < (soll ? soll->wert() : 0);
}

double Kurs::prozenteGesetzt() const
{
    const int soll = aktuellerStundenWert();
    // 3 of 4 lessons give 75.0, and 5 of 4 give 125.0, as there is no upper cap. The factor 100.0
    // also keeps the division from being cut to whole numbers.
    return soll > 0 ? anzahlAktuelleSetzungen() * 100.0 / soll : 0.0;
}
