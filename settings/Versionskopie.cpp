/*
 * Copies loads, placed lessons and period titles from one plan version to another, and can tell
 * beforehand whether the two would clash. kopiere() works inside one action: loads first, then on
 * request the lessons, then the titles. Each lesson with a course passes raeumeZiel(), which
 * refuses the cell or clears it, depending on the answer. Source and target must differ, since
 * target lessons may be deleted while the list of source lessons is still being walked.
 */
#include "Versionskopie.h"

#include "Context.h"
#include "Records.h"

#include <algorithm>
#include <map>
#include <set>

namespace {

// The lessons of one version by day and period.
std::map<std::pair<int, int>, std::vector<const Setzung*>> nachZelle(const Schule& schule, int woche)
{
    std::map<std::pair<int, int>, std::vector<const Setzung*>> zellen;
    for (const Setzung* s : schule.setzungen())
        if (s->woche() == woche)
            zellen[{s->tag(), s->stunde()}].push_back(s);
    return zellen;
}

// Rooms, teachers and classes share one set and are compared by pointer, so a single lookup finds
// a clash of each kind. A lesson with neither room nor course adds nothing.
std::set<const store::Record*> mittel(const std::vector<const Setzung*>& setzungen)
{
    std::set<const store::Record*> m;
    for (const Setzung* s : setzungen) {
        if (s->raum())
            m.insert(s->raum());
        if (const Kurs* k = s->kurs()) {
            for (const Lehrer* l : k->lehrer())
                m.insert(l);
            for (const Klasse* kl : k->klassen())
                m.insert(kl);
        }
    }
    return m;
}

// Lessons with a course are deleted through it, the others directly through their context.
void loesche(const std::vector<Setzung*>& setzungen)
{
    for (Setzung* s : setzungen)
        if (s->kurs())
            s->kurs()->loescheSetzung(s);
        else
            s->context()->remove(s);
}

std::vector<Setzung*> nachId(std::vector<Setzung*> s)
{
    std::sort(s.begin(), s.end(), [](const Setzung* a, const Setzung* b) { return a->id() < b->id(); });
    return s;
}

} // namespace

bool Versionskopie::kollidiert(const Schule& schule, int von, int zu)
{
    const auto quelle = nachZelle(schule, von);
    const auto ziel = nachZelle(schule, zu);
    for (const auto& [zelle, setzungen] : quelle) {
        // Only cells filled in both versions can clash, so a source cell without a partner is
        // skipped.
        const auto it = ziel.find(zelle);
        if (it == ziel.end())
            continue;
        const auto a = mittel(setzungen);
        const auto b = mittel(it->second);
        if (std::any_of(a.begin(), a.end(), [&](const store::Record* r) { return b.count(r) > 0; }))
            return true;
    }
    return false;
}

void Versionskopie::kopiere(store::Context& context, Schule& schule, const Auftrag& auftrag, Antwort antwort)
{
    if (antwort == Antwort::Abbrechen || auftrag.von == auftrag.zu)
        return;
    store::Context::Action a(context, QStringLiteral("Planversion kopieren"));
    kopiereZahlen(schule, auftrag.von, auftrag.zu);
    if (auftrag.mitSetzungen)
        kopiereSetzungen(schule, auftrag.von, auftrag.zu, antwort);
    if (auftrag.mitZeiten)
        kopiereZeiten(schule, auftrag.von, auftrag.zu);
}

void Versionskopie::kopiereZahlen(Schule& schule, int von, int zu)
{
    const auto uebertrage = [&](Sollelement* e) {
        Stunde* ziel = e->stundeInWoche(zu);
        const Stunde* quelle = e->stundeInWoche(von);
        // An element without a load record in the target is left alone; a missing source record
        // counts as 0.
        if (ziel)
            ziel->setWert(quelle ? quelle->wert() : 0);
    };
    for (Lehrer* l : schule.lehrer())
        uebertrage(l);
    for (Klasse* k : schule.klassen())
        uebertrage(k);
    // A course keeps at least the lessons already placed in the target.
    for (Kurs* k : schule.kurse()) {
        Stunde* ziel = k->stundeInWoche(zu);
        const Stunde* quelle = k->stundeInWoche(von);
        // With 2 in the source and 3 lessons placed in the target the result is 3; with 4 in the
        // source it is 4. The lessons are counted before kopiereSetzungen() adds or removes any.
        if (ziel)
            ziel->setWert(std::max(quelle ? quelle->wert() : 0, k->anzahlSetzungenInWoche(zu)));
    }
}

void Versionskopie::kopiereSetzungen(Schule& schule, int von, int zu, Antwort antwort)
{
    // The source lessons are gathered first because the copying below inserts into and deletes
    // from the lessons of the school.
    std::vector<Setzung*> quelle;
    for (Setzung* s : schule.setzungen())
        if (s->woche() == von)
            quelle.push_back(s);
    // Each lesson sees the target as the lessons before it have left it.
    for (Setzung* s : nachId(quelle)) {
        // The course test must come first: raeumeZiel() uses the course without asking whether
        // there is one.
        if (!s->kurs() || !raeumeZiel(*s, zu, antwort))
            continue;
        auto* neu = schule.context()->insert<Setzung>();
        neu->setKurs(s->kurs());
        neu->setSchule(&schule);
        neu->setRaum(s->raum());
        neu->setStunde(s->stunde());
        neu->setTag(s->tag());
        neu->setWoche(zu);
        neu->setFixiert(s->fixiert());
    }
}

bool Versionskopie::raeumeZiel(const Setzung& quelle, int zu, Antwort antwort)
{
    const bool verdraengen = antwort == Antwort::Verdraengen;
    const int tag = quelle.tag();
    const int stunde = quelle.stunde();
    if (Raum* r = quelle.raum()) {
        const auto dort = r->setzungenInWoche(zu, tag, stunde);
        if (!dort.empty() && !verdraengen)
            return false;
        // With Behalten this point is reached only when the list is empty, so nothing is deleted
        // then.
        loesche(dort);
    }
    const Kurs* kurs = quelle.kurs();
    bool frei = true;
    for (Lehrer* l : kurs->lehrer()) {
        // The query must follow the deletions above: a list taken earlier could still hold lessons
        // already removed.
        const auto dort = l->setzungenInWoche(zu, tag, stunde);
        if (dort.empty())
            continue;
        if (verdraengen)
            loesche(dort);
        else
            frei = false;
    }
    for (Klasse* k : kurs->klassen()) {
        const auto dort = k->setzungenInWoche(zu, tag, stunde);
        if (dort.empty())
            continue;
        if (!verdraengen) {
            frei = false;
            continue;
        }
        // A lesson of the same coupling belongs with the copied one.
        std::vector<Setzung*> fremde;
        // A lesson is spared only if both courses have a coupling and it is the same one. The
        // first test keeps two uncoupled courses, whose couplings are both null, from passing as
        // coupled.
        for (Setzung* s : dort)
            if (!(kurs->kopplung() && s->kurs() && s->kurs()->kopplung() == kurs->kopplung()))
                fremde.push_back(s);
        loesche(fremde);
    }
    return frei;
}

void Versionskopie::kopiereZeiten(const Schule& schule, int von, int zu)
{
    // Titles are matched by period number; a period that the target lacks is skipped.
    for (const Zeit* quelle : schule.zeitenFuerWoche(von))
        if (Zeit* ziel = schule.zeitInWoche(zu, quelle->nr()))
            ziel->setText(quelle->text());
}
