/*
 * Answers school-wide questions by summing over records, picking those of one plan version or
 * asking the context's index services, and creates and deletes records for the school. The
 * calendar turns a date into a year and week, these into a calendar record, and the record into a
 * version number, with 0 for none in force. That number then selects the period texts for a date.
 * Changing a week's version also deletes absences and substitutions. The setters for the settings
 * store a value first and then derive the number format from it. The rules are exchanged as whole
 * copies under a mutex.
 */
#include "Records.h"

#include "Automatiktabellen.h"
#include "Context.h"
#include "Kursanlage.h"
#include "NachWoche.h"
#include "Versionsindex.h"
#include "Fehlindex.h"
#include "Vertretungsindex.h"
#include "Zahlformat.h"

#include <QStringList>

#include <algorithm>

STORE_ENTITY(Schule, store::Record, SCHULE_PROPERTIES)

namespace {
const QStringList tagTitel = {"Mon", "Die", "Mit", "Don", "Fre", "Sam", "Son"};
const QStringList tagNamen = {"Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag", "Sonntag"};
const QStringList tagKuerzel = {"Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"};

// Days count from 1, so day 3 reads index 2, "Mit", while day 0 or 8 gets the fallback text.
QString tagText(const QStringList& texte, int tag, const QString& sonst)
{
    return tag >= 1 && tag <= texte.size() ? texte[tag - 1] : sonst;
}

// Day and period joined by a blank; a period without text leaves the day alone.
QString mitStunde(const QString& tag, const QString& stunde)
{
    // Only a null text drops the blank; an empty but non-null text still leaves one after the day.
    return stunde.isNull() ? tag : tag + QLatin1Char(' ') + stunde;
}

// Loads are shown at single precision; summing the rounded terms keeps the totals equal to the
// sum of the figures shown.
template <class Range, class F>
double summe(const Range& records, F wert)
{
    // The rounded terms are added in double, so the running total is not itself cut to single
    // precision.
    double result = 0;
    for (const auto* r : records)
        result += static_cast<float>(wert(r));
    return result;
}

// The whole-number counterpart of `summe`, which needs no rounding; an empty range gives 0.
template <class Range, class F>
int anzahl(const Range& records, F wert)
{
    int result = 0;
    for (const auto* r : records)
        result += wert(r);
    return result;
}

// Calendar years repeat every five, so 2023 and 2028 share the records of year 3. Each year has a
// week 53, although many ISO years end with week 52.
constexpr int kalenderJahre = 5;
constexpr int kalenderWochen = 53;
} // namespace

// ---------------------------------------------------------------- settings

void Schule::setMaximaleWochen(int wochen)
{
    // A count of 0 or less is stored as 1. The stored change then reaches `reagiere`, which moves
    // calendar weeks off versions that are gone.
    speichereMaximaleWochen(std::max(1, wochen));
}

void Schule::setTeiler(int teiler)
{
    // A divisor of 0 or less becomes 1, so that loads can be divided by it.
    speichereTeiler(std::max(1, teiler));
    aendereWerte();
}

void Schule::setVorkommaStellen(int stellen)
{
    // Stored before the format is rebuilt, because `aendereWerte` reads both digit counts back
    // from the record.
    speichereVorkommaStellen(stellen);
    aendereWerte();
}

void Schule::setNachkommaStellen(int stellen)
{
    speichereNachkommaStellen(stellen);
    aendereWerte();
}

void Schule::aendereWerte()
{
    setWertFormat(Zahlformat::wertFormat(vorkommaStellen(), nachkommaStellen()));
}

void Schule::reagiere(const store::Change& change)
{
    // Called for every change to the school record, so anything but a newly set version count
    // leaves here.
    if (change.kind != store::Change::Kind::Set || change.key != Key::maximaleWochen)
        return;
    const auto* schule = static_cast<const Schule*>(change.record);
    // When the count drops from 4 to 2, weeks on versions 3 and 4 go to version 1 and weeks on
    // version 2 stay. The floor of 1 keeps version 1 valid even if the stored count is lower.
    const int hoechste = std::max(1, schule->maximaleWochen());
    for (Version* v : schule->versionen())
        if (v->planVersion() > hoechste)
            v->setPlanVersion(1);
}

// ---------------------------------------------------------------- school-wide sums

double Schule::lehrerGeteilterWert() const
{
    return summe(lehrer(), [](const Lehrer* l) { return l->aktuellerGeteilterWert(); });
}

double Schule::lehrerIstWert() const
{
    return summe(lehrer(), [](const Lehrer* l) { return l->istWert(); });
}

double Schule::lehrerRestWert() const
{
    return summe(lehrer(), [](const Lehrer* l) { return l->restWert(); });
}

int Schule::lehrerIstStd() const
{
    return anzahl(lehrer(), [](const Lehrer* l) { return l->istStunden(); });
}

double Schule::klassenGeteilterWert() const
{
    return summe(klassen(), [](const Klasse* k) { return k->aktuellerGeteilterWert(); });
}

double Schule::klassenIstWert() const
{
    return summe(klassen(), [](const Klasse* k) { return k->istWert(); });
}

double Schule::klassenRestWert() const
{
    return summe(klassen(), [](const Klasse* k) { return k->restWert(); });
}

int Schule::klassenIstStd() const
{
    return anzahl(klassen(), [](const Klasse* k) { return k->istStunden(); });
}

int Schule::fachLehrerZahl() const
{
    // Adds up the subjects' own counts, so a teacher counted by two subjects counts twice here.
    return anzahl(faecher(), [](const Fach* f) { return f->lehrerZahl(); });
}

double Schule::fachLehrerWert() const
{
    return summe(faecher(), [](const Fach* f) { return f->lehrerWert(); });
}

int Schule::fachLehrerStunden() const
{
    return anzahl(faecher(), [](const Fach* f) { return f->lehrerStunden(); });
}

double Schule::fachKlassenWert() const
{
    return summe(faecher(), [](const Fach* f) { return f->klassenWert(); });
}

int Schule::fachKlassenStunden() const
{
    return anzahl(faecher(), [](const Fach* f) { return f->klassenStunden(); });
}

// ---------------------------------------------------------------- records of one plan version

std::vector<Zeit*> Schule::zeitenFuerWoche(int woche) const
{
    std::vector<Zeit*> result;
    for (Zeit* z : zeiten())
        if (z->woche() == woche)
            result.push_back(z);
    // Periods with the same number are ordered by id, which makes the result independent of the
    // set's order and puts the oldest first.
    std::sort(result.begin(), result.end(),
              [](const Zeit* a, const Zeit* b) { return a->nr() != b->nr() ? a->nr() < b->nr() : a->id() < b->id(); });
    return result;
}

Zeit* Schule::zeitInWoche(int woche, int nr) const
{
    const auto liste = zeitenFuerWoche(woche);
    // The list is sorted, so the first match is the oldest period where several share the number.
    const auto it = std::find_if(liste.begin(), liste.end(), [nr](const Zeit* z) { return z->nr() == nr; });
    return it == liste.end() ? nullptr : *it;
}

Sperrung* Schule::grunddatenSperrungInWoche(int woche) const
{
    return ersteInWoche(grunddatenSperrungen(), woche);
}

Sperrung* Schule::kursSperrungInWoche(int woche) const
{
    return ersteInWoche(kursSperrungen(), woche);
}

Stunde* Schule::lehrerSollStundeInWoche(int woche) const
{
    return ersteInWoche(lehrerSollStunden(), woche);
}

Stunde* Schule::klassenSollStundeInWoche(int woche) const
{
    return ersteInWoche(klassenSollStunden(), woche);
}

// ---------------------------------------------------------------- labels

QString Schule::titelFuerTag(int tag)
{
    return tagText(tagTitel, tag, QStringLiteral("Nie"));
}

QString Schule::titelFuerStunde(int stunde) const
{
    // The text follows the version being edited, so the same period may read differently after a
    // switch of version.
    const Zeit* z = zeitInWoche(aktuelleWoche(), stunde);
    return z ? z->text() : QString();
}

QString Schule::bezeichnungFuerTag(int tag, int stunde) const
{
    return bezeichnungFuerWoche(aktuelleWoche(), tag, stunde);
}

QString Schule::bezeichnungFuerWoche(int woche, int tag, int stunde) const
{
    const Zeit* z = zeitInWoche(woche, stunde);
    // Day 2 with the period text "3" gives "Dienstag 3"; without such a period it gives just
    // "Dienstag".
    return mitStunde(tagText(tagNamen, tag, QStringLiteral("Nie")), z ? z->text() : QString());
}

QString Schule::kurzBezeichnungFuerTag(int tag, int stunde) const
{
    return mitStunde(tagText(tagKuerzel, tag, QStringLiteral("Ni")), titelFuerStunde(stunde));
}

QString Schule::zeitFuerStunde(int stunde, const QDate& datum) const
{
    // With no version in force the lookup runs with version 0, and the text is null unless a
    // period is stored under 0.
    const Zeit* z = zeitInWoche(versionAnDatum(datum), stunde);
    return z ? z->text() : QString();
}

// ---------------------------------------------------------------- plan-version calendar

Version* Schule::versionEintrag(int jahr, int kalenderWoche) const
{
    // The second addition and modulo bring negative years into range as well: 2024 gives 4, and -1
    // gives -1 + 5 = 4.
    const int rest = (jahr % kalenderJahre + kalenderJahre) % kalenderJahre;
    return context()->service<Versionsindex>().eintrag(*this, rest, kalenderWoche);
}

int Schule::inKraft(const Version* v) const
{
    // With three versions, a record naming version 4 yields 0, just like a missing record.
    return v && gueltigeVersion(v->planVersion()) ? v->planVersion() : 0;
}

int Schule::versionInJahr(int jahr, int kalenderWoche) const
{
    return inKraft(versionEintrag(jahr, kalenderWoche));
}

// The year a week belongs to, not the date's own year: 30 December may lie in week 1 of the next
// year and 1 January in week 53 of the last, and all seven days of a week must read one record.
Version* Schule::versionZumDatum(const QDate& datum) const
{
    if (!datum.isValid())
        return nullptr;
    int jahr = 0;
    // Qt returns the ISO week and writes the year that week belongs to into `jahr`; the two must
    // be used together.
    const int woche = datum.weekNumber(&jahr);
    return versionEintrag(jahr, woche);
}

int Schule::versionAnDatum(const QDate& datum) const
{
    return inKraft(versionZumDatum(datum));
}

void Schule::setVersion(int version, const QDate& datum)
{
    Version* v = versionZumDatum(datum);
    // An invalid date finds no record and ends here too. Setting the version already in force must
    // also stop here, or it would delete the days' absences and substitutions for nothing.
    if (!v || !gueltigeVersion(version) || v->planVersion() == version)
        return;
    v->setPlanVersion(version);
    // By calendar day: a daylight-saving change within the week must not shift a day.
    for (int k = 0; k < 7; ++k)
        entferneTag(datum.addDays(k));
}

void Schule::entferneTag(const QDate& datum)
{
    // Collected before anything is deleted, because deleting absences changes the set being
    // walked. Sorting by id then gives a fixed order of deletion.
    std::vector<Fehl*> fehleAmTag;
    for (Fehl* f : fehle())
        if (f->datum() == datum)
            fehleAmTag.push_back(f);
    std::sort(fehleAmTag.begin(), fehleAmTag.end(), [](const Fehl* a, const Fehl* b) { return a->id() < b->id(); });
    // Substitutions are removed through their absences while those still exist; the last step
    // takes the day's remaining ones, which belong to no absence removed here.
    for (Fehl* f : fehleAmTag)
        f->entferneVertretungen();
    entferneFehle(fehleAmTag);
    // A copy: the index follows each deletion at once.
    entferneVertretungen(std::vector<Vertretung*>(vertretungenAnDatum(datum)));
}

void Schule::versionenErzeugen()
{
    for (int jahr = 0; jahr < kalenderJahre; ++jahr)
        for (int nr = 1; nr <= kalenderWochen; ++nr) {
            auto* v = context()->insert<Version>();
            v->setSchule(this);
            // Stores the remainder 0 to 4 that `versionEintrag` looks up, not a calendar year.
            v->setJahr(jahr);
            v->setNr(nr);
        }
}

const std::vector<Vertretung*>& Schule::vertretungenAnDatum(const QDate& datum) const
{
    // The result refers to the index's own list, which changes as substitutions are deleted; copy
    // it before deleting while walking it.
    return context()->service<Vertretungsindex>().anDatum(*this, datum);
}

const std::vector<Fehl*>& Schule::fehleAnDatum(const QDate& datum) const
{
    return context()->service<Fehlindex>().anDatum(*this, datum);
}

std::vector<Vertretung*> Schule::vertretungenZwischen(const QDate& von, const QDate& bis) const
{
    return context()->service<Vertretungsindex>().zwischen(*this, von, bis);
}

std::vector<Fehl*> Schule::fehleZwischen(const QDate& von, const QDate& bis) const
{
    return context()->service<Fehlindex>().zwischen(*this, von, bis);
}

// ---------------------------------------------------------------- slot-order tables

Automatik* Schule::automatikNr(int nr) const
{
    // Where several tables share the number, the lowest id wins whatever the order of the set;
    // null if there is none.
    Automatik* result = nullptr;
    for (Automatik* a : automatik())
        if (a->nr() == nr && (!result || a->id() < result->id()))
            result = a;
    return result;
}

void Schule::tabellenErzeugen()
{
    for (int nr = 1; nr <= Automatiktabellen::anzahl; ++nr) {
        auto* a = context()->insert<Automatik>();
        a->setSchule(this);
        a->setNr(nr);
        // The numbers run from 1, and each table is filled with the built-in entries of its own
        // number.
        a->setzeEintraege(Automatiktabellen::eingebaut(nr));
    }
}

// ---------------------------------------------------------------- courses and removal

Kurs* Schule::neuerKurs(store::Record* element)
{
    return Kursanlage(*this).neuerKurs(element);
}

Kurs* Schule::neuerKursAlsKopieVon(const Kurs* quelle)
{
    // No source gives no course, and nothing is created.
    return quelle ? Kursanlage(*this).kopie(*quelle) : nullptr;
}

void Schule::entferneKurse(const std::vector<Kurs*>& kurse)
{
    for (Kurs* k : kurse)
        Kursanlage::entferne(k);
}

void Schule::entferneVertretungen(const std::vector<Vertretung*>& vertretungen)
{
    // The caller's list must not shrink during the loop, so pass a separate vector rather than the
    // index's list.
    for (Vertretung* v : vertretungen)
        entferneElement(v);
}

void Schule::entferneFehle(const std::vector<Fehl*>& fehle)
{
    for (Fehl* f : fehle)
        entferneElement(f);
}

void Schule::entferneElement(store::Record* element)
{
    // Removal goes through the element's own context; null entries in a list are skipped.
    if (element)
        element->context()->remove(element);
}

Regeln Schule::regeln() const
{
    // Returns a copy made under the lock, so a caller keeps a consistent set of rules even if
    // another thread replaces them.
    const std::lock_guard<std::mutex> halt(regelnSperre_);
    return regeln_;
}

void Schule::setzeRegeln(const Regeln& regeln)
{
    const std::lock_guard<std::mutex> halt(regelnSperre_);
    regeln_ = regeln;
    // Set while the lock is held, so that two concurrent calls cannot leave the switch and the
    // stored rules from different callers. Relaxed order suffices because readers take only this
    // one value from it.
    gleichzeitig_.store(regeln.gleichzeitig, std::memory_order_relaxed);
}
