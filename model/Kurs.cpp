/*
 * Answers which lessons a course has, per version or overall, and keeps its derived fields in
 * step. Questions about a version go through the occupancy entry, which is brought up to date
 * before each read. Changes to teachers, classes, rooms or lessons arrive in the reaction, which
 * repairs the shown members, stamps the teachers and classes and follows the most used room.
 */
#include "Records.h"

#include "Belegung.h"
#include "NachNr.h"

#include <QDateTime>

STORE_ENTITY(Kurs, store::Record, KURS_PROPERTIES)

const Belegungseintrag& Kurs::belegung() const
{
    // Has to come before the member is returned, because callers read the entry directly.
    Belegung::sicherstellen(this);
    return belegung_;
}

int Kurs::aktuelleWoche() const
{
    // Without a school the version is 0.
    return schule() ? schule()->aktuelleWoche() : 0;
}

Stunde* Kurs::aktuelleStunde() const
{
    return stundeInWoche(aktuelleWoche());
}

Sperrung* Kurs::aktuelleSperrung() const
{
    return sperrungInWoche(aktuelleWoche());
}

std::vector<Setzung*> Kurs::aktuelleSetzungen() const
{
    return setzungenInWoche(aktuelleWoche());
}

std::vector<Setzung*> Kurs::setzungenInWoche(int woche) const
{
    std::vector<Setzung*> result;
    // A null entry means no lessons in that version and gives an empty list.
    if (const Wochenbelegung* w = belegung().woche(woche))
        w->fuerJede([&](Setzung* s) { result.push_back(s); });
    return result;
}

// ---------------------------------------------------------------- counters

int Kurs::anzahlSetzungen() const
{
    // Counts the lessons of every version, unlike the counters below, which look at one.
    return static_cast<int>(setzungen().size());
}

int Kurs::anzahlAktuelleSetzungen() const
{
    return anzahlSetzungenInWoche(aktuelleWoche());
}

int Kurs::anzahlSetzungenInWoche(int woche) const
{
    const Wochenbelegung* w = belegung().woche(woche);
    return w ? w->anzahl : 0;
}

int Kurs::restStunden() const
{
    // Goes negative when too many are placed: 4 wanted and 5 placed give -1. A course not to be
    // planned has no rest, whatever is placed.
    return nichtVerplanen() ? 0 : aktuellerStundenWert() - anzahlAktuelleSetzungen();
}

int Kurs::minStunden() const
{
    // Placed lessons win over the flag: a course not to be planned with 2 lessons in the current
    // version gives 2, and -100 only with none.
    if (schonAktuellGesetzt())
        return anzahlAktuelleSetzungen();
    return nichtVerplanen() ? -100 : 0;
}

bool Kurs::schonGesetzt() const
{
    return anzahlSetzungen() > 0;
}

bool Kurs::schonAktuellGesetzt() const
{
    return anzahlAktuelleSetzungen() > 0;
}

bool Kurs::mehrAlsEinLehrer() const
{
    return lehrer().size() > 1;
}

bool Kurs::mehrAlsEineKlasse() const
{
    return klassen().size() > 1;
}

bool Kurs::mehrAlsEinRaum() const
{
    return raeume().size() > 1;
}

// ---------------------------------------------------------------- coupling

std::vector<Kurs*> Kurs::gekoppelteKurse() const
{
    // An uncoupled course stands for itself, so callers can loop without a special case and find
    // at least this course.
    if (!kopplung())
        return {const_cast<Kurs*>(this)};
    return nachNr(kopplung()->kurse());
}

std::vector<Setzung*> Kurs::gekoppelteSetzungenAnTag(int tag, int stunde) const
{
    // With `gleichzeitig` a course can contribute lessons from several versions; otherwise it adds
    // at most its one current lesson at the cell.
    const bool alleWochen = schule() && schule()->gleichzeitig();
    std::vector<Setzung*> result;
    for (const Kurs* k : gekoppelteKurse()) {
        if (alleWochen) {
            const auto dort = k->alleSetzungenAnTag(tag, stunde);
            result.insert(result.end(), dort.begin(), dort.end());
        } else if (Setzung* s = k->aktuelleSetzungAnTag(tag, stunde)) {
            result.push_back(s);
        }
    }
    return result;
}

// ---------------------------------------------------------------- reactions

namespace {
// The displayed member stays one of the members; an empty one is filled with the first member.
template <class T>
T* angezeigtesMitglied(T* angezeigt, const store::RecordSetView<T>& mitglieder)
{
    if (angezeigt && mitglieder.contains(angezeigt))
        return angezeigt;
    const std::vector<T*> geordnet = nachNr(mitglieder);
    return geordnet.empty() ? nullptr : geordnet.front();
}
} // namespace

void Kurs::reagiere(const store::Change& change)
{
    // Only members joining or leaving matter here. The shown fields set below have no case in the
    // switch, so their own changes cannot start another round.
    if (change.kind != store::Change::Kind::Add && change.kind != store::Change::Kind::Remove)
        return;
    auto* kurs = static_cast<Kurs*>(change.record);
    switch (change.key) {
    case Key::lehrer:
        kurs->setAngezeigterLehrer(angezeigtesMitglied(kurs->angezeigterLehrer(), kurs->lehrer()));
        break;
    case Key::klassen:
        kurs->setAngezeigteKlasse(angezeigtesMitglied(kurs->angezeigteKlasse(), kurs->klassen()));
        break;
    case Key::raeume:
        kurs->setAngezeigterRaum(angezeigtesMitglied(kurs->angezeigterRaum(), kurs->raeume()));
        break;
    case Key::setzungen:
        // Without a school nothing is stamped, but the shown room is still updated.
        if (kurs->schule())
            kurs->stempleLehrerUndKlassen();
        kurs->folgeMeistGenutztemRaum();
        break;
    default:
        break;
    }
}

void Kurs::stempleLehrerUndKlassen() const
{
    // Taken once, so all teachers and classes touched by one change carry the same time.
    const QDateTime jetzt = QDateTime::currentDateTimeUtc();
    for (Lehrer* l : lehrer())
        l->setLetzteAenderung(jetzt);
    for (Klasse* k : klassen())
        k->setLetzteAenderung(jetzt);
}

// The course is listed under the room its lessons use most; a course none of whose lessons stands
// in an allowed room keeps the room it shows.
void Kurs::folgeMeistGenutztemRaum()
{
    const std::vector<Raum*> raeume = gesetzteRaeume();
    // The front room is taken as the most used; the comparison avoids writing a value that is
    // already set.
    if (!raeume.empty() && raeume.front() != angezeigterRaum())
        setAngezeigterRaum(raeume.front());
}
