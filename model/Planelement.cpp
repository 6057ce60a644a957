/*
 * Answers timetable questions about one element: what a cell holds, which lessons lie there, and
 * whether the element is blocked, occupied or absent. Two sources feed the answers: the occupancy
 * index, brought up to date before it is read, and the Sperrung grids, where 0 is free, 1 blocked
 * and 2 or more occupied. Timetable questions about a date first turn it into a plan version and a
 * weekday. The others use a given version or the current one, or several together when
 * gleichzeitig() is set. Lehrer overrides the two substitution questions, which have fixed answers
 * here.
 */
#include "Records.h"

#include "Belegung.h"
#include "NachNr.h"
#include "Stundengrenze.h"

#include <algorithm>

STORE_ABSTRACT_ENTITY(Planelement, Element, PLANELEMENT_PROPERTIES)

const Belegungseintrag& Planelement::belegung() const
{
    // Readers go through this method rather than the field, since the field may lag behind until
    // this call.
    Belegung::sicherstellen(this);
    return belegung_;
}

Sperrung* Planelement::aktuelleSperrung() const
{
    return schule() ? sperrungInWoche(schule()->aktuelleWoche()) : nullptr;
}

bool Planelement::anTagNachgesehen(int tag, int stunde, bool (*test)(int), bool inJedem) const
{
    // With several versions in view, inJedem decides whether the test must hold in all grids or in
    // just one.
    if (gleichzeitig())
        return inJedem ? inJederWoche(tag, stunde, test) : inEinerWoche(tag, stunde, test);
    const int index = zelle::index(tag, stunde);
    // A cell outside the grid is tested as if it were free.
    if (index < 0)
        return test(0);
    // Remembered only where the index hears the changes that would alter the values.
    Belegung::sicherstellen(this);
    const Zellwerte& werte = Belegung::zellwerte(this, aktuelleWoche());
    // The values are stored together with the context's revision, which ties them to the state
    // they were read from.
    belegung_.merkeAktuelle(werte, context()->revision());
    return test(werte[static_cast<std::size_t>(index)]);
}

std::vector<Sperrung*> Planelement::alleSperrungen() const
{
    return sperrung().toVector();
}

bool Planelement::inJederWoche(int tag, int stunde, bool (*test)(int)) const
{
    const auto grids = sperrung();
    // An element without grids passes this test, while inEinerWoche fails for it.
    return std::all_of(grids.begin(), grids.end(), [&](const Sperrung* g) { return test(g->wertAnTag(tag, stunde)); });
}

bool Planelement::inEinerWoche(int tag, int stunde, bool (*test)(int)) const
{
    const auto grids = sperrung();
    return std::any_of(grids.begin(), grids.end(), [&](const Sperrung* g) { return test(g->wertAnTag(tag, stunde)); });
}

bool Planelement::randInWoche(int woche, int tag, int stunde) const
{
    auto belegt = [&](int p) { return besetztInWoche(woche, tag, p); };
    // The last and the first period have one neighbour each, so they are settled here and no
    // period outside the day is asked for below.
    if (stunde == zelle::stunden)
        return belegt(zelle::stunden - 1);
    if (stunde == 1)
        return belegt(2);
    if (belegt(stunde + 1) || belegt(stunde - 1))
        return true;
    // Both neighbours are empty by now, so the search starts two periods away. With lessons in
    // periods 2 and 6, period 4 gives true because it lies between them; with a lesson in period 2
    // alone it gives false.
    bool davor = false;
    for (int p = 1; p <= stunde - 2; ++p)
        davor = davor || belegt(p);
    bool danach = false;
    for (int p = stunde + 2; p <= zelle::stunden; ++p)
        danach = danach || belegt(p);
    return davor && danach;
}

bool Planelement::bereitschaftInWoche(int woche, int tag, int stunde) const
{
    if (!is<Lehrer>())
        return false;
    const std::vector<Setzung*> dort = setzungenInWoche(woche, tag, stunde);
    if (dort.empty())
        return false;
    // Where several lessons clash in the cell, the first one in the index decides.
    const Fach* fach = dort.front()->kurs()->fach();
    return fach && fach->istBereitschaft();
}

std::vector<Setzung*> Planelement::setzungenInWoche(int woche, int tag, int stunde) const
{
    std::vector<Setzung*> result;
    const int index = zelle::index(tag, stunde);
    const Wochenbelegung* w = index < 0 ? nullptr : belegung().woche(woche);
    if (w)
        w->fuerJedeAn(index, [&](Setzung* s) { result.push_back(s); });
    return result;
}

std::vector<Setzung*> Planelement::setzungenAnTag(int tag, int stunde) const
{
    if (!gleichzeitig())
        return setzungenInWoche(aktuelleWoche(), tag, stunde);
    std::vector<Setzung*> result;
    // Versions are visited in ascending order, so the lessons come grouped by version. A lesson
    // placed in two versions appears as two records.
    for (int w = 1; w <= belegung().wochenAnzahl(); ++w) {
        const auto dort = setzungenInWoche(w, tag, stunde);
        result.insert(result.end(), dort.begin(), dort.end());
    }
    return result;
}

int Planelement::hohlStunden() const
{
    const Sperrung* g = aktuelleSperrung();
    // A grid is found only when there is a school, so the school can be used below without another
    // test.
    if (!g)
        return 0;
    const int shown = stundengrenze::gezeigt(*schule());
    int gaps = 0;
    for (int tag = 1; tag <= zelle::tage; ++tag) {
        int first = 0, last = 0;
        for (int p = 1; p <= shown; ++p)
            if (g->wertAnTag(tag, p) >= 2) {
                first = first ? first : p;
                last = p;
            }
        // Only free cells between the first and last lesson count. The values 2, 0, 1, 0, 2 give
        // two gaps, as the blocked cell in the middle is none. A day without lessons keeps first
        // at 0 and is skipped.
        for (int p = first + 1; first && p < last; ++p)
            gaps += g->wertAnTag(tag, p) == 0 ? 1 : 0;
    }
    return gaps;
}

QColor Planelement::fehlFarbe() const
{
    // The type test stands first because the cast is valid only for a teacher.
    const bool aufsicht = is<Lehrer>() && static_cast<const Lehrer*>(this)->istAufsicht();
    return aufsicht ? QColor::fromRgbF(0.5, 0.0, 0.5) : QColor(Qt::black);
}

void Planelement::sperrungEntfernenAnTag(int tag, int stunde)
{
    // The current grid may be null and still enters the list, hence the test in the loop.
    const std::vector<Sperrung*> grids =
        gleichzeitig() ? alleSperrungen() : std::vector<Sperrung*>{aktuelleSperrung()};
    // A block hidden under a lesson goes too, so that it does not come back when the lesson leaves.
    for (Sperrung* g : grids)
        if (g)
            g->setzeWert(0, tag, stunde);
}

bool Planelement::vertrittSchonAnDatum(const QDate&, int) const
{
    // An element that does not override this counts as already taken.
    return true;
}

bool Planelement::vertretungFreiAnDatum(const QDate&, int) const
{
    return false;
}

Sperrung* Planelement::sperrungAnDatum(const QDate& datum) const
{
    return schule() ? sperrungInWoche(schule()->versionAnDatum(datum)) : nullptr;
}

bool Planelement::gesperrtAnDatum(const QDate& datum, int stunde) const
{
    const Sperrung* g = sperrungAnDatum(datum);
    // Qt numbers weekdays from Monday as 1 to Sunday as 7, which serves directly as the day of the
    // grid. Without a grid the element is neither blocked nor occupied.
    return g && g->wertAnTag(datum.dayOfWeek(), stunde) == 1;
}

bool Planelement::besetztAnDatum(const QDate& datum, int stunde) const
{
    const Sperrung* g = sperrungAnDatum(datum);
    return g && g->wertAnTag(datum.dayOfWeek(), stunde) > 1;
}

bool Planelement::freierTagAnDatum(const QDate& datum) const
{
    const Sperrung* g = sperrungAnDatum(datum);
    // Blocked cells do not end the search, so a day that is entirely blocked still counts as free,
    // as does a date without a grid.
    for (int stunde = 1; g && stunde <= zelle::stunden; ++stunde)
        if (g->wertAnTag(datum.dayOfWeek(), stunde) >= 2)
            return false;
    return true;
}

Setzung* Planelement::setzungAnDatum(const QDate& datum, int stunde) const
{
    if (!schule() || !datum.isValid())
        return nullptr;
    // When lessons clash, the one with the lowest number is taken, so the answer does not depend
    // on the index order.
    const auto dort = nachNr(setzungenInWoche(schule()->versionAnDatum(datum), datum.dayOfWeek(), stunde));
    return dort.empty() ? nullptr : dort.front();
}

std::vector<Kurs*> Planelement::setzbareKurseAnTag(int tag, int stunde, bool mitKopplung,
                                                   const std::vector<Kurs*>& kurse) const
{
    std::vector<Kurs*> result;
    for (Kurs* k : kurse)
        if (k->setzbarAnTag(tag, stunde, mitKopplung))
            result.push_back(k);
    return result;
}

int Planelement::stundenAnTag(int tag, int stunde) const
{
    const auto kurse = alleKurse();
    // Courses are counted, not lessons: a course with two lessons in this cell adds 1.
    return static_cast<int>(std::count_if(kurse.begin(), kurse.end(), [&](const Kurs* k) {
        return k->besetztAnTag(tag, stunde);
    }));
}

// Should a damaged file hold two absences of one date, the element is absent in a period when
// either covers it, and taking the period back clears it in both.
bool Planelement::fehltAnDatum(const QDate& datum, int stunde) const
{
    const auto alle = fehl();
    return std::any_of(alle.begin(), alle.end(),
                       [&](const Fehl* f) { return f->datum() == datum && f->fehltAnStunde(stunde); });
}

void Planelement::fehltNichtMehrAn(const QDate& datum, int stunde)
{
    for (Fehl* f : fehl().toVector())
        if (f->datum() == datum && f->fehltAnStunde(stunde)) {
            // Period 1 is the highest bit of the mask and the last period is bit 0. For the period
            // before the last the cleared bit is 1 << 1, so a mask of binary 110 becomes 100. The
            // other periods stay absent, and only the substitutions of this period are removed.
            f->setZeit(f->maske() & ~(1 << (zelle::stunden - stunde)));
            f->entferneVertretungFuerStunde(stunde);
        }
}

bool Planelement::setzungFreiGewordenFuerStunde(int stunde, const QDate& datum) const
{
    const Setzung* s = setzungAnDatum(datum, stunde);
    if (!s)
        return false;
    // A substitution marked free settles the question before the classes are looked at.
    if (vertretungFreiAnDatum(datum, stunde))
        return true;
    if (!s->kurs())
        return false;
    const auto klassen = s->kurs()->klassen();
    // Needed because the test below would hold for an empty set, and a course without classes
    // would seem free.
    if (klassen.empty())
        return false;
    // The lesson falls away only if every class is absent; with one of two classes present it
    // still takes place.
    return std::all_of(klassen.begin(), klassen.end(), [&](const Klasse* k) { return k->fehltAnDatum(datum, stunde); });
}

int Planelement::nichtGesetzteStunden() const
{
    int summe = 0;
    for (const Kurs* k : alleKurse())
        summe += k->restStunden();
    return summe;
}

bool Planelement::hatSetzungOhneRaum() const
{
    // For a room the answer is no, without a look at its courses.
    if (is<Raum>())
        return false;
    const auto kurse = alleKurse();
    // The course looks at its lessons in every version, so one without a room in a version not
    // shown counts too.
    return std::any_of(kurse.begin(), kurse.end(), [](const Kurs* k) { return k->hatSetzungOhneRaum(); });
}
