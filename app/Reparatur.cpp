/*
 * Repairs a school's stored records in one pass, working on the relations of the school object and
 * inserting or removing through its context. Every step receives the same clamped number of plan
 * versions, which serves as loop bound, range limit and divisor. Two steps first compare totals of
 * grids and numbers with the elements that need them, and look at single records only if the
 * totals do not fit. Where duplicates exist, the record with the lowest id survives.
 */
#include "Reparatur.h"

#include "Automatiktabellen.h"
#include "Context.h"
#include "Datenmodell.h"
#include "Records.h"

#include <QColor>
#include <QFont>
#include <QFontDatabase>
#include <QRegularExpression>

#include <algorithm>
#include <map>
#include <set>
#include <utility>

namespace {

constexpr int schriftGroesse = 13;
constexpr int zeitenProWoche = 16;
constexpr int kalenderJahre = 5;
constexpr int kalenderWochen = 53;
// Twice a full calendar: 2 x 5 years x 53 weeks = 530.
constexpr int kalenderDoppeltAb = 530;
constexpr int lehrerSollVorlage = 25;
constexpr int klassenSollVorlage = 32;
constexpr int sollStunden = 32;
constexpr int kursStunden = 3;

const QByteArray freieZellen(112, '\0');

// The new grid belongs to nothing yet; the caller must link it to a school, element or course.
Sperrung* neueSperrung(Schule* schule, int woche)
{
    auto* s = schule->context()->insert<Sperrung>();
    s->setWert(freieZellen);
    s->setWoche(woche);
    return s;
}

// As with grids, linking the new record is up to the caller.
Stunde* neueStunde(Schule* schule, int woche, int wert)
{
    auto* s = schule->context()->insert<Stunde>();
    s->setWert(wert);
    s->setWoche(woche);
    return s;
}

// Of the records of each version, the oldest stays: the one every lookup already takes.
template <class Menge>
void einerProWoche(store::Context& context, const Menge& menge, int wochen)
{
    // The loop runs over a copy, so removing records does not disturb it. With ids 4, 7 and 9 for
    // versions 1, 1 and 2, record 7 goes. Records outside 1 to wochen are passed over and stay.
    auto liste = menge.toVector();
    std::sort(liste.begin(), liste.end(), [](const auto* a, const auto* b) { return a->id() < b->id(); });
    std::set<int> gesehen;
    for (auto* r : liste)
        if (r->woche() >= 1 && r->woche() <= wochen && !gesehen.insert(r->woche()).second)
            context.remove(r);
}

// The grids and numbers linked to the school per plan version (whole-number division), against
// the elements that should hold one each: teachers, classes, rooms and courses have grids;
// teachers, classes and courses have numbers.
struct Bestand {
    int gitterProWoche = 0;
    int zahlenProWoche = 0;
    int gitterTraeger = 0;
    int zahlenTraeger = 0;

    // Needs wochen of at least 1. Three teachers, two classes, one room and four courses give 10
    // holders of grids and 9 of numbers; 19 grids over 2 versions count as 9 per version, so at
    // least one is lacking.
    static Bestand von(const Schule* schule, int wochen)
    {
        const auto anzahl = [](const auto& menge) { return static_cast<int>(menge.size()); };
        const int lehrerUndKlassen = anzahl(schule->lehrer()) + anzahl(schule->klassen());
        const int kurse = anzahl(schule->kurse());
        // The values must follow the order of the fields, as they are assigned by position.
        return {anzahl(schule->sperrungen()) / wochen, anzahl(schule->stunden()) / wochen,
                lehrerUndKlassen + anzahl(schule->raeume()) + kurse, lehrerUndKlassen + kurse};
    }
};

// Walks a copy of the relation, so records can be removed on the way.
template <class Menge, class Test>
void entferneWenn(store::Context& context, const Menge& menge, Test test)
{
    for (auto* r : menge.toVector())
        if (test(r))
            context.remove(r);
}

} // namespace

QString Reparatur::standardSchrift()
{
    const QString helvetica = QStringLiteral("Helvetica");
    QFont schrift = QFontDatabase::hasFamily(helvetica) ? QFont(helvetica)
                                                         : QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    schrift.setPointSize(schriftGroesse);
    return schrift.toString();
}

bool Reparatur::istFarbe(const QString& farbe)
{
    // "#rrggbb", a colour name, or the bare six digits of the older editions.
    static const QRegularExpression sechsZiffern(QStringLiteral("^[0-9A-Fa-f]{6}$"));
    // "FF8000" becomes "#FF8000" before the test, because QColor does not accept the bare digits.
    const QString text = farbe.trimmed();
    return QColor(sechsZiffern.match(text).hasMatch() ? QLatin1Char('#') + text : text).isValid();
}

// Removals first, then what is missing: so a second run finds nothing to do.
void Reparatur::datenKorrigieren(Schule* schule)
{
    // A stored count of 0 or less becomes 1, which keeps the divisions by wochen defined.
    const int wochen = std::clamp(schule->maximaleWochen(), 1, hoechstePlanversionen);
    // Records outside the range go first, so that the totals compared later count only valid
    // versions.
    ausserhalb(schule, wochen);
    vorlagenEinmal(schule, wochen);
    verwaisteDaten(schule, wochen);
    kalender(schule);
    schriften(schule);
    fehlendeVorlagen(schule, wochen);
    fehlendeElementdaten(schule, wochen);
    kursfarben(schule);
    zeiten(schule, wochen);
    // A slot-order table orders the cells of automatic placement by its ranks, so a damaged one
    // gets every rank once again before anything reads it.
    for (Automatik* tabelle : schule->automatik())
        Automatiktabellen::repariere(*tabelle);
}

void Reparatur::schriften(Schule* schule)
{
    // Each of the three fonts is set only if empty; a chosen font is never replaced.
    const QString standard = standardSchrift();
    if (schule->planSchrift().isEmpty())
        schule->setPlanSchrift(standard);
    if (schule->kuerzelSchrift().isEmpty())
        schule->setKuerzelSchrift(standard);
    if (schule->druckSchrift().isEmpty())
        schule->setDruckSchrift(standard);
}

void Reparatur::vorlagenEinmal(Schule* schule, int wochen)
{
    store::Context& c = *schule->context();
    einerProWoche(c, schule->grunddatenSperrungen(), wochen);
    einerProWoche(c, schule->kursSperrungen(), wochen);
    einerProWoche(c, schule->lehrerSollStunden(), wochen);
    einerProWoche(c, schule->klassenSollStunden(), wochen);
}

void Reparatur::fehlendeVorlagen(Schule* schule, int wochen)
{
    // A relation that holds records for some versions only stays as it is.
    const bool ohneGrunddaten = schule->grunddatenSperrungen().empty();
    const bool ohneKurs = schule->kursSperrungen().empty();
    const bool ohneLehrerSoll = schule->lehrerSollStunden().empty();
    const bool ohneKlassenSoll = schule->klassenSollStunden().empty();
    // The flags were taken before the loop, so the records created for version 1 do not stop
    // versions 2 and up from getting theirs.
    for (int w = 1; w <= wochen; ++w) {
        if (ohneGrunddaten)
            neueSperrung(schule, w)->setGrunddatenSchule(schule);
        if (ohneKurs)
            neueSperrung(schule, w)->setKursSchule(schule);
        if (ohneLehrerSoll)
            neueStunde(schule, w, lehrerSollVorlage)->setLehrerSollSchule(schule);
        if (ohneKlassenSoll)
            neueStunde(schule, w, klassenSollVorlage)->setKlassenSollSchule(schule);
    }
}

void Reparatur::fehlendeElementdaten(Schule* schule, int wochen)
{
    const Bestand b = Bestand::von(schule, wochen);
    // Nothing is created if both totals suffice; if either falls short, every element is looked
    // at.
    if (b.gitterProWoche >= b.gitterTraeger && b.zahlenProWoche >= b.zahlenTraeger)
        return;
    // An element that has any grid is left alone; one without gets a grid for each version. The
    // return leaves only this lambda, so the remaining elements still have their turn.
    const auto gitter = [&](auto* besitzer, auto verknuepfe) {
        if (!besitzer->sperrung().empty())
            return;
        for (int w = 1; w <= wochen; ++w) {
            Sperrung* s = neueSperrung(schule, w);
            // The link to the school puts the record among those counted above; the school-wide
            // templates do not get it.
            s->setSchule(schule);
            verknuepfe(s);
        }
    };
    const auto zahlen = [&](const auto& vorhanden, int wert, auto verknuepfe) {
        if (!vorhanden.empty())
            return;
        for (int w = 1; w <= wochen; ++w) {
            Stunde* s = neueStunde(schule, w, wert);
            s->setSchule(schule);
            verknuepfe(s);
        }
    };
    // Teachers and classes both hold grids and numbers, so one lambda serves both.
    const auto sollelement = [&](Sollelement* e) {
        gitter(e, [e](Sperrung* s) { s->setPlanelement(e); });
        zahlen(e->sollStunden(), sollStunden, [e](Stunde* s) { s->setSollelement(e); });
    };
    for (Lehrer* l : schule->lehrer())
        sollelement(l);
    for (Klasse* k : schule->klassen())
        sollelement(k);
    // Rooms hold grids but no numbers.
    for (Raum* r : schule->raeume())
        gitter(r, [r](Sperrung* s) { s->setPlanelement(r); });
    for (Kurs* k : schule->kurse()) {
        gitter(k, [k](Sperrung* s) { s->setKurs(k); });
        zahlen(k->stunden(), kursStunden, [k](Stunde* s) { s->setKurs(k); });
    }
}

void Reparatur::kursfarben(const Schule* schule)
{
    // An empty colour counts as none and stays; only unreadable text becomes white, stored as
    // "#ffffff".
    for (Kurs* k : schule->kurse())
        if (!k->farbe().isEmpty() && !istFarbe(k->farbe()))
            k->setFarbe(QColor(Qt::white).name());
}

void Reparatur::verwaisteDaten(const Schule* schule, int wochen)
{
    const Bestand b = Bestand::von(schule, wochen);
    // Orphans are searched for only if there are more grids or more numbers than the elements
    // account for.
    if (b.gitterProWoche <= b.gitterTraeger && b.zahlenProWoche <= b.zahlenTraeger)
        return;
    store::Context& c = *schule->context();
    // A grid is attached either to a plan element or to a course, so it is an orphan only if both
    // links are missing.
    entferneWenn(c, schule->sperrungen(), [](const Sperrung* s) { return !s->planelement() && !s->kurs(); });
    entferneWenn(c, schule->stunden(), [](const Stunde* s) { return !s->sollelement() && !s->kurs(); });
}

// Only a missing period gets its default text; the school's own texts stay.
void Reparatur::zeiten(Schule* schule, int wochen)
{
    // Keyed by version and period together, since each version has its own periods 1 to 16.
    std::set<std::pair<int, int>> vorhanden;
    for (const Zeit* z : schule->zeiten())
        vorhanden.emplace(z->woche(), z->nr());
    for (int w = 1; w <= wochen; ++w)
        for (int nr = 1; nr <= zeitenProWoche; ++nr) {
            if (vorhanden.count({w, nr}))
                continue;
            auto* z = schule->context()->insert<Zeit>();
            z->setNr(nr);
            z->speichereText(QStringLiteral("%1. Stunde").arg(nr));
            z->setWoche(w);
            z->setSchule(schule);
        }
}

void Reparatur::kalender(const Schule* schule)
{
    // Below 530 records the calendar is not examined at all.
    if (static_cast<int>(schule->versionen().size()) < kalenderDoppeltAb)
        return;
    std::map<std::pair<int, int>, Version*> erste;
    std::vector<Version*> doppelt;
    auto liste = schule->versionen().toVector();
    std::sort(liste.begin(), liste.end(), [](const Version* a, const Version* b) { return a->id() < b->id(); });
    for (Version* v : liste) {
        // Years count from 0 to 4 and weeks from 1 to 53; entries outside are neither compared nor
        // removed.
        if (v->jahr() < 0 || v->jahr() >= kalenderJahre || v->nr() < 1 || v->nr() > kalenderWochen)
            continue;
        // The list is sorted by id, so emplace succeeds for the oldest entry of a week and fails
        // for later ones, which are collected for removal.
        if (!erste.emplace(std::pair(v->jahr(), v->nr()), v).second)
            doppelt.push_back(v);
    }
    for (Version* v : doppelt)
        schule->context()->remove(v);
}

void Reparatur::ausserhalb(const Schule* schule, int wochen)
{
    store::Context& c = *schule->context();
    // With 4 versions, records of versions 0 and 5 go, while 1 to 4 stay.
    const auto aussen = [wochen](const auto* r) { return r->woche() < 1 || r->woche() > wochen; };
    entferneWenn(c, schule->setzungen(), aussen);
    entferneWenn(c, schule->stunden(), aussen);
    entferneWenn(c, schule->sperrungen(), aussen);
    entferneWenn(c, schule->zeiten(), aussen);
}
