/*
 * Gives a placed lesson its grid mark, its text labels, its neighbours at the same slot, a room
 * proposal and its reactions to data changes. Labels all pass through one helper that adds the
 * room and, where the school asks for it, the plan version. The room proposal only reads records
 * and leaves the assignment to the caller. Changes arrive in a static handler, which numbers new
 * lessons and passes later moves on as time stamps to the course and the room.
 */
#include "Records.h"

#include "NachNr.h"

#include <QDateTime>
#include <QRandomGenerator>

#include <algorithm>
#include <map>

STORE_ENTITY(Setzung, store::Record, SETZUNG_PROPERTIES)

int Setzung::markierung() const
{
    const Kurs* k = kurs();
    // A fixed lesson of a coupled course gives 2 + 1 + 2 = 5, a plain one 2. No result falls on 0
    // or 1, the values a blocking grid stores itself.
    return 2 + (k && k->kopplung() ? 1 : 0) + (fixiert() ? 2 : 0);
}

// ---------------------------------------------------------------- labels

QString Setzung::mitRaum(const QString& kurszeile) const
{
    const QString raumTeil = raum() ? raum()->kuerzel() + QLatin1Char(' ') : QStringLiteral(" ");
    const QString zeile = kurszeile + QLatin1Char(' ') + raumTeil;
    if (schule() && schule()->gleichzeitig())
        return QStringLiteral("{%1} ").arg(woche()) + zeile;
    return zeile;
}

QString Setzung::langZeileMitRaum() const
{
    return mitRaum(kurs() ? kurs()->langZeile() : QString());
}

QString Setzung::kurzZeileMitRaum() const
{
    return mitRaum(kurs() ? kurs()->kurzZeile() : QString());
}

QString Setzung::langZeileMitRaumUndInfo() const
{
    return langZeileMitRaum() + QLatin1Char(' ') + (kurs() ? kurs()->info() : QString());
}

QString Setzung::kurzZeileMitRaumUndInfo() const
{
    return kurzZeileMitRaum() + QLatin1Char(' ') + (kurs() ? kurs()->info() : QString());
}

// ---------------------------------------------------------------- lessons alongside

std::vector<Setzung*> Setzung::paralleleSetzungen() const
{
    std::vector<Setzung*> result;
    if (kurs())
        result = kurs()->alleSetzungenAnTag(tag(), stunde());
    // The lesson is added when the course's list lacks it or there is no course, so the result is
    // never empty.
    if (std::find(result.begin(), result.end(), this) == result.end())
        result.push_back(const_cast<Setzung*>(this));
    return result;
}

std::vector<Setzung*> Setzung::gekoppelteSetzungen() const
{
    return kurs() ? kurs()->gekoppelteSetzungenAnTag(tag(), stunde()) : std::vector<Setzung*>{};
}

// The room the course's lessons of this version use most (allowed or not), as long as it is free
// here; then the first free allowed room by nr. None while every allowed room is taken. Rooms are
// counted as records, so two rooms that share an abbreviation are not taken for one.
Raum* Setzung::besterRaum() const
{
    // An assigned room is returned as it is, without asking whether it is free.
    if (raum())
        return raum();
    const Kurs* k = kurs();
    if (!k)
        return nullptr;
    if (!k->raumFreiInWoche(woche(), tag(), stunde()))
        return nullptr;
    const auto ersterFreier = [&](const std::vector<Raum*>& raeume) -> Raum* {
        const auto r = std::find_if(raeume.begin(), raeume.end(),
                                    [&](const Raum* x) { return x->freiInWoche(woche(), tag(), stunde()); });
        return r == raeume.end() ? nullptr : *r;
    };

    std::map<Raum*, int> anzahl;
    for (const Setzung* s : k->setzungenInWoche(woche()))
        if (s->raum())
            ++anzahl[s->raum()];
    std::vector<Raum*> genutzt;
    for (const auto& eintrag : anzahl)
        genutzt.push_back(eintrag.first);
    // The map is ordered by address, which differs between runs. Sorting by nr first and then
    // stably by count makes ties predictable: counts A 3, B 5, C 3 in nr order give B, A, C.
    genutzt = nachNr(std::move(genutzt));
    std::stable_sort(genutzt.begin(), genutzt.end(), [&](Raum* a, Raum* b) { return anzahl[a] > anzahl[b]; });

    Raum* gefunden = ersterFreier(genutzt);
    return gefunden ? gefunden : ersterFreier(nachNr(k->raeume()));
}

// ---------------------------------------------------------------- reactions

void Setzung::reagiere(const store::Change& change)
{
    // The cast is unchecked, so the handler may only receive changes of Setzung records.
    auto* s = static_cast<Setzung*>(change.record);
    if (change.kind == store::Change::Kind::Insert) {
        // Draws 1 to 10000; two lessons can get the same number. Key nr has no case below, so
        // setting it stamps nothing.
        s->setNr(static_cast<int>(QRandomGenerator::global()->generate() % 10000U) + 1);
        return;
    }
    if (change.kind != store::Change::Kind::Set)
        return;
    switch (change.key) {
    case Key::raum:
    case Key::woche:
        s->stempleAenderung();
        // Room use is counted per version, so only these two keys can shift which room the course
        // uses most; day and period cannot.
        if (s->kurs())
            s->kurs()->folgeMeistGenutztemRaum();
        break;
    case Key::tag:
    case Key::stunde:
        s->stempleAenderung();
        break;
    default:
        break;
    }
}

// A room that the lesson leaves keeps its stamp.
void Setzung::stempleAenderung() const
{
    if (kurs())
        kurs()->stempleLehrerUndKlassen();
    if (raum())
        raum()->setLetzteAenderung(QDateTime::currentDateTimeUtc());
}
