/*
 * Builds the plan checks as lists of small steps. Each builder walks the school's records once and
 * returns a Pruefschritte whose lambdas hold raw pointers to them, so the steps must run while
 * those records still exist. The comparing happens only when a step runs, and its finished lines
 * go into the string list it is handed. Double bookings are found by grouping lessons by slot with
 * nachPlatz. Only konsistenz also sets an abschluss, which writes to the school and relies on what
 * its steps collected before it. The table in arten() joins each builder to its number, window
 * kind and texts.
 */
#include "Planpruefung.h"

#include "Context.h"
#include "NachNr.h"
#include "Records.h"

#include <algorithm>
#include <limits>
#include <map>
#include <memory>
#include <tuple>

// The plan checks: each is a function that lays out a run's items, with its row in the table at the end.
namespace {

using Platz = std::tuple<int, int, int>; // version, day, period: the order the checks report in
using Belegte = std::map<Platz, std::vector<Setzung*>>;

// The map sorts by its tuple key, so walking the result gives version first, then day, then
// period: (1,2,3) comes before (1,3,1). A slot without a lesson has no entry. Within a slot the
// lessons are put through nachNr, so the report does not depend on the order in which they were
// passed in.
Belegte nachPlatz(const std::vector<Setzung*>& setzungen)
{
    Belegte belegt;
    for (Setzung* s : setzungen)
        belegt[{s->woche(), s->tag(), s->stunde()}].push_back(s);
    for (auto& [platz, liste] : belegt)
        liste = nachNr(liste);
    return belegt;
}

// Joins the lessons of the courses in the order given. Nothing is filtered for repeats: a course
// listed twice would bring its lessons twice and each would then look doubly booked, so callers
// pass each course once.
std::vector<Setzung*> setzungenVon(const std::vector<Kurs*>& kurse)
{
    std::vector<Setzung*> alle;
    for (const Kurs* kurs : kurse)
        for (Setzung* s : kurs->setzungen())
            alle.push_back(s);
    return alle;
}

// The texts go into one arg() call, which fills the places in a single pass, so a "%" inside a
// name is not taken for another place. Slot (2,3,4) of teacher "Abc" gives "Lehrer Abc doppelt
// gesetzt an: Version 2 Tag 3 Stunde 4".
QString doppeltZeile(const QString& wer, const QString& kuerzel, const Platz& platz)
{
    return QStringLiteral("%1 %2 doppelt gesetzt an: Version %3 Tag %4 Stunde %5")
        .arg(wer, kuerzel, QString::number(std::get<0>(platz)), QString::number(std::get<1>(platz)),
             QString::number(std::get<2>(platz)));
}

// One line per slot that holds two or more of the lessons (and that `melden` accepts), then one
// "-->" line per lesson there.
void meldeDoppelte(const QString& wer, const QString& kuerzel, const std::vector<Setzung*>& setzungen,
                   QStringList& zeilen, const std::function<bool(const std::vector<Setzung*>&)>& melden)
{
    for (const auto& [platz, liste] : nachPlatz(setzungen)) {
        // The size is tested first, so `melden` is only asked about lists of at least two lessons.
        // nichtEineKopplung depends on this, as it calls front() without a test of its own.
        if (liste.size() < 2 || !melden(liste))
            continue;
        zeilen << doppeltZeile(wer, kuerzel, platz);
        for (const Setzung* s : liste)
            zeilen << QStringLiteral("--> %1").arg(s->langZeileMitRaum());
    }
}

// The filter for teachers and rooms: two of their lessons in one slot are reported even when both
// belong to the same coupling.
bool immer(const std::vector<Setzung*>&) { return true; }

// A coupling's parallel courses may share a class; anything else in the slot is a clash.
bool nichtEineKopplung(const std::vector<Setzung*>& liste)
{
    // Null when the first lesson has no course or its course no coupling, and that alone makes a
    // clash. Without the test two uncoupled courses would compare equal, null to null, and pass as
    // one coupling. Lessons of couplings A, A give no line; A, A, B do.
    const Kopplung* erste = liste.front()->kurs() ? liste.front()->kurs()->kopplung() : nullptr;
    return !erste || std::any_of(liste.begin(), liste.end(), [erste](const Setzung* s) {
        return !s->kurs() || s->kurs()->kopplung() != erste;
    });
}

// Courses ordered by a related element's nr; courses without one come first.
template <class Bezug>
std::vector<Kurs*> kurseNach(const Schule* schule, Bezug bezug)
{
    std::vector<Kurs*> kurse = nachNr(schule->kurse());
    // The sort must be stable: courses with the same related element, such as two of one subject,
    // keep the order nachNr gave them. The smallest int takes the place of a missing nr, so null
    // pointers are never followed.
    std::stable_sort(kurse.begin(), kurse.end(), [&](const Kurs* a, const Kurs* b) {
        const Element* ea = bezug(a);
        const Element* eb = bezug(b);
        const int min = std::numeric_limits<int>::min();
        return (ea ? ea->nr() : min) < (eb ? eb->nr() : min);
    });
    return kurse;
}

std::vector<Kurs*> kurseNachFach(const Schule* schule)
{
    return kurseNach(schule, [](const Kurs* k) -> const Element* { return k->fach(); });
}

using Raumergaenzungen = std::vector<std::pair<Kurs*, Raum*>>;

void ergaenzeRaeume(Schule* schule, Raumergaenzungen& ergaenzungen)
{
    // With nothing collected no action is opened at all.
    if (ergaenzungen.empty())
        return;
    // Lives to the end of the function, so that all links below fall inside this one action.
    store::Context::Action action(*schule->context(), QStringLiteral("Räume ergänzen"));
    // The room is looked up again although the step that collected it did so too: two lessons of a
    // course in the same new room leave the pair twice, and the second must be skipped once the
    // first is linked.
    for (const auto& [kurs, raum] : ergaenzungen)
        if (!kurs->raeume().contains(raum))
            kurs->link(Kurs::Key::raeume, raum);
    // The list is shared with the steps, so a later call would otherwise go through the same pairs
    // again.
    ergaenzungen.clear();
}

// Every clash of a course, teacher, class or room; then the rooms that lessons stand in but their
// course does not allow are added to it, as one undo step after the last item.
Pruefschritte konsistenz(Schule* schule)
{
    Pruefschritte p;
    // A course's own double bookings are named by the slot's first lesson, without the "-->" lines
    // that meldeDoppelte adds for the others.
    for (Kurs* kurs : nachNr(schule->kurse()))
        p.schritte.push_back([kurs](QStringList& z) {
            for (const auto& [platz, liste] : nachPlatz(kurs->setzungen().toVector()))
                if (liste.size() >= 2)
                    z << doppeltZeile(QStringLiteral("Kurs"), liste.front()->langZeileMitRaum(), platz);
        });
    for (Lehrer* lehrer : nachNr(schule->lehrer()))
        p.schritte.push_back([lehrer](QStringList& z) {
            meldeDoppelte(QStringLiteral("Lehrer"), lehrer->kuerzel(), setzungenVon(lehrer->alleKurse()), z, immer);
        });
    for (Klasse* klasse : nachNr(schule->klassen()))
        p.schritte.push_back([klasse](QStringList& z) {
            meldeDoppelte(QStringLiteral("Klasse"), klasse->kuerzel(), setzungenVon(klasse->alleKurse()), z,
                          nichtEineKopplung);
        });
    for (Raum* raum : nachNr(schule->raeume()))
        p.schritte.push_back([raum](QStringList& z) {
            std::vector<Setzung*> imRaum = setzungenVon(raum->alleKurse());
            // The room's courses may have lessons standing in other rooms. Without this filter two
            // courses that share a permitted room, one taught there and one elsewhere in the same
            // period, would count as a clash.
            std::erase_if(imRaum, [raum](const Setzung* s) { return s->raum() != raum; });
            meldeDoppelte(QStringLiteral("Raum"), raum->kuerzel(), imRaum, z, immer);
        });
    // Shared ownership, because the lesson steps and the closing function all outlive this call
    // and must see the same list.
    auto ergaenzungen = std::make_shared<Raumergaenzungen>();
    // These steps report nothing and change no record. They only note the missing rooms, and the
    // links follow together in the abschluss, which therefore has to run after them. Lessons
    // without a course or a room are passed over.
    for (Setzung* setzung : nachNr(schule->setzungen()))
        p.schritte.push_back([ergaenzungen, setzung](QStringList&) {
            Kurs* kurs = setzung->kurs();
            Raum* raum = setzung->raum();
            if (kurs && raum && !kurs->raeume().contains(raum))
                ergaenzungen->emplace_back(kurs, raum);
        });
    p.abschluss = [schule, ergaenzungen] { ergaenzeRaeume(schule, *ergaenzungen); };
    return p;
}

// The coupling works out its repeated teachers when the step runs, not when the list is built;
// each teacher it returns gives one line.
Pruefschritte doppelteLehrerInKopplungen(Schule* schule)
{
    Pruefschritte p;
    for (Kopplung* kopplung : nachNr(schule->kopplungen()))
        p.schritte.push_back([kopplung](QStringList& z) {
            for (const Lehrer* lehrer : kopplung->doppelteLehrer())
                z << QStringLiteral("Lehrer %1 doppelt in Kopplung %2").arg(lehrer->kuerzel(), kopplung->kuerzel());
        });
    return p;
}

Pruefschritte bruecken(Schule* schule)
{
    Pruefschritte p;
    for (Klasse* klasse : nachNr(schule->klassen()))
        p.schritte.push_back([klasse](QStringList& z) {
            for (const Kurs* kurs : klasse->alleKurse())
                for (int tag = 1; tag <= 7; ++tag) {
                    if (!kurs->gesetztAnTag(tag))
                        continue;
                    // Periods count from 1, so 0 can mean that none has been found yet.
                    int erste = 0;
                    int letzte = 0;
                    bool luecke = false;
                    for (int stunde = 1; stunde <= 16; ++stunde) {
                        if (!kurs->besetztAnTag(tag, stunde))
                            continue;
                        if (!erste)
                            erste = stunde;
                        else {
                            // A gap is a jump of more than one from the last occupied period. With
                            // periods 1, 2 and 5, `letzte` is 2 when 5 is reached, and 5 > 3 sets
                            // the flag. It stays set for the rest of the day, so several gaps
                            // still give one line for this course and day.
                            luecke = luecke || stunde > letzte + 1;
                        }
                        letzte = stunde;
                    }
                    if (luecke)
                        z << QStringLiteral("Klasse %1 hat ein Brücke an Tag %2").arg(klasse->kuerzel()).arg(tag);
                }
        });
    return p;
}

Pruefschritte fehlendeRaeume(Schule* schule)
{
    Pruefschritte p;
    const auto kurse = kurseNach(schule, [](const Kurs* k) -> const Element* { return k->angezeigteKlasse(); });
    for (Kurs* kurs : kurse)
        p.schritte.push_back([kurs](QStringList& z) {
            // A course with no rooms of its own gives no line, even if its lessons have none.
            if (kurs->raeume().empty())
                return;
            for (const auto& [platz, liste] : nachPlatz(kurs->setzungen().toVector()))
                for (const Setzung* s : liste)
                    if (!s->raum())
                        z << QStringLiteral("Kurs %1 ohne Raum in Planversion %2 an Tag %3 an Stunde %4")
                                 .arg(kurs->langZeile(), QString::number(s->woche()), QString::number(s->tag()),
                                      QString::number(s->stunde()));
        });
    return p;
}

Pruefschritte verschiedeneRaeume(Schule* schule)
{
    Pruefschritte p;
    for (Kurs* kurs : kurseNachFach(schule))
        p.schritte.push_back([kurs](QStringList& z) {
            const std::vector<Raum*> raeume = kurs->gesetzteRaeume();
            // One room, or none while nothing is set, is no finding. Otherwise all rooms go on a
            // single line, as in "in 2 verschiedenen Räumen gesetzt: [A1] [B2]".
            if (raeume.size() < 2)
                return;
            QString zeile = QStringLiteral("Kurs %1 ist in %2 verschiedenen Räumen gesetzt:")
                                .arg(kurs->langZeile(), QString::number(raeume.size()));
            for (const Raum* raum : raeume)
                zeile += QStringLiteral(" [%1]").arg(raum->kuerzel());
            z << zeile;
        });
    return p;
}

// One item per course by subject; a line for every plan version the finding names. Courses not to
// be planned are never named.
Pruefschritte jeVersion(Schule* schule, const std::function<QString(const Kurs*, int woche)>& befund)
{
    // `befund` answers an empty string for nothing to report. It is captured by value, since the
    // parameter is a reference that may be gone when the steps run. The number of versions is read
    // once here, so all items cover the same range.
    Pruefschritte p;
    const int wochen = schule->maximaleWochen();
    for (Kurs* kurs : kurseNachFach(schule))
        p.schritte.push_back([kurs, wochen, befund](QStringList& z) {
            // Asked when the item runs, so an excluded course still counts as an item and merely
            // adds no line.
            if (kurs->nichtVerplanen())
                return;
            for (int woche = 1; woche <= wochen; ++woche)
                if (const QString zeile = befund(kurs, woche); !zeile.isEmpty())
                    z << zeile;
        });
    return p;
}

Pruefschritte fehlendeStunden(Schule* schule)
{
    return jeVersion(schule, [](const Kurs* kurs, int woche) {
        return kurs->nichtGanzGesetztInWoche(woche)
                   ? QStringLiteral("Kurs %1 in Planversion %2 nicht ganz gesetzt").arg(kurs->langZeile(), QString::number(woche))
                   : QString();
    });
}

// The course supplies the finished line itself; it is only asked for when the version has a fault.
Pruefschritte einzelstunden(Schule* schule)
{
    return jeVersion(schule, [](const Kurs* kurs, int woche) {
        return kurs->einzelstundenFalschInWoche(woche) ? kurs->einzelstundenStringInWoche(woche) : QString();
    });
}

} // namespace

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid. In its rows the window kind is the number plus 31, from 1 and 32 to 7 and 38; an
// eighth row by that pattern would land on 39, which is already in use.
const std::vector<Pruefart>& Planpruefung::arten()
{
    const auto zeile = [](int nummer, int fensterArt, const char* titel, const char* ueberschrift, const char* schluss,
                          Pruefschritte (*pruefe)(Schule*)) {
        return Pruefart{nummer, fensterArt, QString::fromUtf8(titel),
                        QString::fromUtf8(ueberschrift) + QStringLiteral("\nPrüfergebnis:\n"), QString::fromUtf8(schluss),
                        pruefe};
    };
    // The remembered check windows follow the abbreviation window's six; 39 is the combinations'.
    static const std::vector<Pruefart> tabelle = {
        zeile(1, 32, "Konsistenz", "Konsistenzprüfung", "Es wurden keine Fehler gefunden.", &konsistenz),
        zeile(2, 33, "Lehrer doppelt in Kopplungen", "Prüfung auf doppelte Lehrer in Kopplungen",
              "Es wurden keine doppelten Lehrer gefunden.", &doppelteLehrerInKopplungen),
        zeile(3, 34, "Brücken", "Prüfung auf Brücken in Klassenplänen", "Es wurden keine Brücken gefunden.",
              &bruecken),
        zeile(4, 35, "Fehlende Räume", "Prüfung auf fehlende Räume in gesetzten Stunden",
              "Es wurden keine Kurse mit Stunden ohne Räume gefunden.", &fehlendeRaeume),
        zeile(5, 36, "Verschiedene Räume", "Prüfung auf unterschiedliche Räume in gesetzten Stunden",
              "Es wurden keine Kurse in verschiedenen Räumen gefunden.", &verschiedeneRaeume),
        zeile(6, 37, "Fehlende Stunden", "Prüfung auf noch nicht gesetzte Stunden",
              "Es wurden keine Kurse mit noch nicht gesetzten Stunden gefunden.", &fehlendeStunden),
        zeile(7, 38, "Einzelstunden", "Prüfung auf Einzelstunden / Mehrfachstunden",
              "Es wurden keine Kurse mit Einzelstundenfehlern gefunden.", &einzelstunden),
    };
    return tabelle;
}
