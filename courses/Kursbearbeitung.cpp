/*
 * Carries out the edits of courses, each inside a store::Context::Action that lives until the
 * function returns, so all changes made in between form one step. Functions that may have nothing
 * to do return before they open the action. Membership edits go through ersetze, which touches
 * only the differences, and simple numeric or yes/no fields go through the table angaben.
 * Questions to the user are left to the caller: the predicates here say when one is needed, and
 * the edits that depend on it refuse while lessons are still placed.
 */
#include "Kursbearbeitung.h"

#include "Context.h"
#include "NachNr.h"
#include "Records.h"

#include <algorithm>
#include <array>

namespace kursbearbeitung {
namespace {

store::Context& contextVon(const store::Record& r) { return *r.context(); }

// Changes only the difference between the two lists: from A, B to B, C it unlinks A, links C and
// leaves B alone. Callers pass alt as a vector of the old members, because unlink changes the
// relation while the loop runs.
template <class T>
void ersetze(Kurs& kurs, int key, const std::vector<T*>& alt, const std::vector<T*>& neu)
{
    for (T* e : alt)
        if (std::find(neu.begin(), neu.end(), e) == neu.end())
            kurs.unlink(key, e);
    for (T* e : neu)
        if (std::find(alt.begin(), alt.end(), e) == alt.end())
            kurs.link(key, e);
}

} // namespace

void setzeStundenzahl(Kurs& kurs, int n, bool gleichzeitig)
{
    store::Context::Action a(contextVon(kurs), QStringLiteral("Änderung der Stundenzahl"));
    kurs.setAktuellerStundenWert(n);
    if (!gleichzeitig)
        return;
    for (Stunde* s : kurs.stunden()) {
        const int gesetzt = kurs.anzahlSetzungenInWoche(s->woche());
        // With n = 3, a version with 5 placed lessons gets 5 and one with 2 gets 3; if the course
        // is not to be placed, both get 3. This lower bound holds only here: the call for the
        // single version above takes n as it is.
        s->setWert(gesetzt > n && !kurs.nichtVerplanen() ? gesetzt : n);
    }
}

void setzeLehrer(Kurs& kurs, const std::vector<Lehrer*>& lehrer)
{
    store::Context::Action a(contextVon(kurs), QStringLiteral("Lehreränderung"));
    ersetze(kurs, Kurs::Key::lehrer, kurs.lehrer().toVector(), lehrer);
}

void setzeKlassen(Kurs& kurs, const std::vector<Klasse*>& klassen)
{
    store::Context::Action a(contextVon(kurs), QStringLiteral("Klassenänderung"));
    ersetze(kurs, Kurs::Key::klassen, kurs.klassen().toVector(), klassen);
}

void setzeRaeume(Kurs& kurs, const std::vector<Raum*>& raeume, bool gesetzteBehalten)
{
    store::Context::Action a(contextVon(kurs), QStringLiteral("Raumänderung"));
    std::vector<Raum*> neu = raeume;
    // Rooms in use are added to the choice before the comparison, or ersetze would unlink them.
    // With R1 chosen and lessons in R1 and R2, the course ends up with both.
    if (gesetzteBehalten)
        for (Raum* r : kurs.gesetzteRaeume())
            if (std::find(neu.begin(), neu.end(), r) == neu.end())
                neu.push_back(r);
    ersetze(kurs, Kurs::Key::raeume, kurs.raeume().toVector(), neu);
}

bool setzeFach(Kurs& kurs, Fach* fach)
{
    // Compared before the action is opened, so that choosing the same subject leaves no empty
    // step. Null equals null here, so clearing a course without a subject also returns false.
    if (kurs.fach() == fach)
        return false;
    store::Context::Action a(contextVon(kurs), QStringLiteral("Fachänderung"));
    kurs.setFach(fach);
    return true;
}

void setzeKopplung(Kurs& kurs, Kopplung* kopplung)
{
    store::Context::Action a(contextVon(kurs), QStringLiteral("Kopplungsänderung"));
    kurs.setKopplung(kopplung);
}

std::vector<Lehrer*> lehrerAngebot(const Kurs& kurs)
{
    if (kurs.fach())
        return nachNr(kurs.fach()->lehrer());
    return kurs.schule() ? nachNr(kurs.schule()->lehrer()) : std::vector<Lehrer*>{};
}

std::vector<Fach*> fachAngebot(const Kurs& kurs)
{
    // A course that has teachers but no shown one is offered nothing, not the subjects of the
    // school.
    if (!kurs.lehrer().empty())
        return kurs.angezeigterLehrer() ? nachNr(kurs.angezeigterLehrer()->faecher()) : std::vector<Fach*>{};
    return kurs.schule() ? nachNr(kurs.schule()->faecher()) : std::vector<Fach*>{};
}

QString doppelteLehrerWarnung(const Kurs& kurs)
{
    if (!kurs.kopplung())
        return {};
    const std::vector<Lehrer*> doppelt = kurs.kopplung()->doppelteLehrer();
    if (doppelt.empty())
        return {};
    // Each short name brings its own trailing space, which is why the text below has none after
    // %1. Both values go into one arg call, so a percent sign in a name is not taken for a
    // placeholder.
    QString namen;
    for (const Lehrer* l : doppelt)
        namen += l->kuerzel() + QLatin1Char(' ');
    return QStringLiteral("Lehrer %1doppelt in Kopplung %2.").arg(namen, kurs.kopplung()->kuerzel());
}

Kurs* neuerKurs(Schule& schule, store::Record* element)
{
    store::Context::Action a(contextVon(schule), QStringLiteral("Neuer Kurs"));
    return schule.neuerKurs(element);
}

void entferneKurse(Schule& schule, const std::vector<Kurs*>& kurse, const QString& name)
{
    store::Context::Action a(contextVon(schule), name);
    schule.entferneKurse(kurse);
}

void loescheAktuelleSetzungen(const std::vector<Kurs*>& kurse, const QString& name)
{
    // The context comes from the first course, so an empty list must leave here, before front is
    // called. All courses in the list have to belong to that same context.
    if (kurse.empty())
        return;
    store::Context::Action a(contextVon(*kurse.front()), name);
    for (Kurs* k : kurse)
        k->loescheAktuelleSetzungen();
}

void loescheAlleSetzungen(const std::vector<Kurs*>& kurse, const QString& name)
{
    if (kurse.empty())
        return;
    store::Context::Action a(contextVon(*kurse.front()), name);
    for (Kurs* k : kurse)
        k->loescheAlleSetzungen();
}

std::vector<Kurs*> fuegeKopienEin(Schule& schule, const std::vector<Kurs*>& vorlagen)
{
    std::vector<Kurs*> kopien;
    if (vorlagen.empty())
        return kopien;
    store::Context::Action a(contextVon(schule), QStringLiteral("Kopierten Kurs einsetzen"));
    // The copies come back in the order of the templates.
    for (const Kurs* k : vorlagen)
        kopien.push_back(schule.neuerKursAlsKopieVon(k));
    return kopien;
}

void nummeriere(const std::vector<Kurs*>& kurse)
{
    if (kurse.empty())
        return;
    store::Context::Action a(contextVon(*kurse.front()), QStringLiteral("Kurse nummerieren"));
    int nr = 0;
    // Incremented before use, so the first course gets 1 and three courses get 1, 2 and 3. Earlier
    // numbers are overwritten without being looked at.
    for (Kurs* k : kurse)
        k->setNr(++nr);
}

void setzeInfo(Kurs& kurs, const QString& info)
{
    store::Context::Action a(contextVon(kurs), QStringLiteral("Kursinfo ändern"));
    kurs.setInfo(info);
}

void setzeFarbe(Kurs& kurs, const QString& farbe)
{
    store::Context::Action a(contextVon(kurs), QStringLiteral("Kursfarbe ändern"));
    kurs.setFarbe(farbe);
}

namespace {
// One editable field: the name of its action and a pair of functions to read and write it. Yes/no
// fields travel as int, read as 0 or 1 and written as true for anything but 0.
struct Angabe {
    Kursangabe angabe;
    const char* name;
    int (*lies)(const Kurs&);
    void (*schreibe)(Kurs&, int);
};
// The position in this array is the value of the Kursangabe, so the entries must keep the order of
// the enum. A new field needs its entry at the matching place and a larger array size.
const std::array<Angabe, 7> angaben{{
    {Kursangabe::Faktor, "Faktor ändern", [](const Kurs& k) { return k.faktor(); },
     [](Kurs& k, int w) { k.setFaktor(w); }},
    {Kursangabe::StundenProTag, "Stunden pro Tag ändern", [](const Kurs& k) { return k.stundenProTag(); },
     [](Kurs& k, int w) { k.setStundenProTag(w); }},
    {Kursangabe::Einzelstunden, "Einzelstunden ändern", [](const Kurs& k) { return k.einzelstunden(); },
     [](Kurs& k, int w) { k.setEinzelstunden(w); }},
    {Kursangabe::Tabelle, "Tabelle ändern", [](const Kurs& k) { return k.tabelle(); },
     [](Kurs& k, int w) { k.setTabelle(w); }},
    {Kursangabe::NichtVerplanen, "Verplanen ändern", [](const Kurs& k) { return int(k.nichtVerplanen()); },
     [](Kurs& k, int w) { k.setNichtVerplanen(w != 0); }},
    {Kursangabe::NichtZaehlenLehrer, "Zählen für Lehrer ändern", [](const Kurs& k) { return int(k.nichtZaehlenLehrer()); },
     [](Kurs& k, int w) { k.setNichtZaehlenLehrer(w != 0); }},
    {Kursangabe::NichtZaehlenKlasse, "Zählen für Klassen ändern", [](const Kurs& k) { return int(k.nichtZaehlenKlasse()); },
     [](Kurs& k, int w) { k.setNichtZaehlenKlasse(w != 0); }},
}};
// The index is not checked; the value has to be one of the enumerators.
const Angabe& eintrag(Kursangabe a) { return angaben[static_cast<std::size_t>(a)]; }
} // namespace

void setzeAngabe(Kurs& kurs, Kursangabe angabe, int wert)
{
    const Angabe& e = eintrag(angabe);
    // The names contain umlauts in plain char literals, hence the conversion from UTF-8.
    store::Context::Action a(contextVon(kurs), QString::fromUtf8(e.name));
    e.schreibe(kurs, wert);
}

int angabe(const Kurs& kurs, Kursangabe angabe) { return eintrag(angabe).lies(kurs); }

// The kind of the element decides which shown member is set; an element of another kind changes
// nothing. Its type is asked at once, so it must not be null.
void zeige(Kurs& kurs, Element* element)
{
    store::Context::Action a(contextVon(kurs), QStringLiteral("Anzeige ändern"));
    if (element->is<Lehrer>())
        kurs.setAngezeigterLehrer(static_cast<Lehrer*>(element));
    else if (element->is<Klasse>())
        kurs.setAngezeigteKlasse(static_cast<Klasse*>(element));
    else if (element->is<Raum>())
        kurs.setAngezeigterRaum(static_cast<Raum*>(element));
}

Zugart zugartFuerSpalte(int spalte, const Kurs& kurs)
{
    // The column numbers are the ones Kurssortierung sorts by: 4 teachers, 6 classes, 8 rooms, 9
    // info.
    switch (spalte) {
    case 4: return kurs.lehrer().empty() ? Zugart::Keine : Zugart::Lehrer;
    case 6: return kurs.klassen().empty() ? Zugart::Keine : Zugart::Klassen;
    case 8: return kurs.raeume().empty() ? Zugart::Keine : Zugart::Raeume;
    case 9: return kurs.info().isEmpty() ? Zugart::Keine : Zugart::Info;
    default: return Zugart::Keine;
    }
}

bool ablageErlaubt(Zugart art, const Kurs& quelle, const Kurs& ziel)
{
    if (art == Zugart::Keine)
        return false;
    if (art != Zugart::Lehrer)
        return true;
    const Lehrer* gezeigt = quelle.angezeigterLehrer();
    // A source without a shown teacher passes as soon as the target has a subject. If the shown
    // teacher teaches Mathematik, a target with Mathematik is refused and one with Physik
    // accepted.
    return ziel.fach() && !(gezeigt && gezeigt->faecher().contains(ziel.fach()));
}

bool ablageFragt(Zugart art, const Kurs& ziel)
{
    return (art == Zugart::Lehrer || art == Zugart::Klassen) && ziel.schonGesetzt();
}

// Repeats the test for placed lessons but not that of ablageErlaubt, which the caller has to ask
// beforehand. After ablageFragt has said yes, the lessons must be removed first, or teachers and
// classes are refused with false.
bool kopiere(Zugart art, const Kurs& quelle, Kurs& ziel)
{
    // Only adds: members the target already has are skipped and none are removed. The key must fit
    // the kind of elements in menge, as nothing here compares the two.
    const auto fuegeHinzu = [&](int key, const QString& name, auto menge) {
        store::Context::Action a(contextVon(ziel), name);
        for (auto* e : menge)
            if (!ziel.toMany(key).contains(e))
                ziel.link(key, e);
    };
    switch (art) {
    case Zugart::Raeume: fuegeHinzu(Kurs::Key::raeume, QStringLiteral("Räume kopieren"), quelle.raeume()); return true;
    case Zugart::Klassen:
        // Tested before the action is opened, so a refusal leaves no step behind.
        if (ziel.schonGesetzt())
            return false;
        fuegeHinzu(Kurs::Key::klassen, QStringLiteral("Klassen kopieren"), quelle.klassen());
        return true;
    case Zugart::Lehrer:
        if (ziel.schonGesetzt())
            return false;
        fuegeHinzu(Kurs::Key::lehrer, QStringLiteral("Lehrer kopieren"), quelle.lehrer());
        return true;
    case Zugart::Info: {
        store::Context::Action a(contextVon(ziel), QStringLiteral("Kursinfo kopieren"));
        ziel.setInfo(quelle.info());
        return true;
    }
    case Zugart::Keine: break;
    }
    return false;
}

std::vector<double> stundenMenue(const Kurs& kurs)
{
    // Without a school, or with a divisor of zero or less, 1 is used, so the division below is
    // always defined.
    const int teiler = kurs.schule() && kurs.schule()->teiler() > 0 ? kurs.schule()->teiler() : 1;
    std::vector<double> werte;
    // Gives eleven values; faktor 2 and teiler 4 yield 0, 0.5, 1 and so on up to 5. The cast to
    // double keeps the fractions.
    for (int i = 0; i <= 10; ++i)
        werte.push_back(static_cast<double>(kurs.faktor()) * i / teiler);
    return werte;
}

// With 2 lessons placed in each of two versions the sum is 4, so a choice of 3 needs the question
// although each version alone would fit.
bool stundenBrauchenFrage(const Kurs& kurs, int stunden) { return stunden < kurs.anzahlSetzungen(); }

bool setzeStundenAusMenue(Kurs& kurs, int stunden)
{
    // Also guards callers that did not ask first: the value is set only once enough lessons are
    // gone.
    if (stundenBrauchenFrage(kurs, stunden))
        return false;
    store::Context::Action a(contextVon(kurs), QStringLiteral("Stundenzahl ändern"));
    kurs.setAktuellerStundenWert(stunden);
    return true;
}

// Subject and class are used only when the course is created; for an existing course just the
// teachers change. The returned pointer is how the caller learns of a new course.
Kurs* setzeLehrerInZelle(Schule& schule, Kurs* kurs, Fach* fach, Klasse* klasse, const std::vector<Lehrer*>& lehrer)
{
    // The name must be chosen here, while a null kurs still tells a new course from a changed one.
    store::Context::Action a(contextVon(schule),
                             kurs ? QStringLiteral("Kurs ändern") : QStringLiteral("Kurs einfügen"));
    if (!kurs) {
        kurs = schule.neuerKurs(nullptr);
        kurs->link(Kurs::Key::klassen, klasse);
        kurs->setFach(fach);
    }
    ersetze(*kurs, Kurs::Key::lehrer, kurs->lehrer().toVector(), lehrer);
    return kurs;
}

// The counterpart with the roles swapped: teacher and class are linked to a new course only, while
// the subject is set in both cases.
Kurs* setzeFachInZelle(Schule& schule, Kurs* kurs, Lehrer* lehrer, Klasse* klasse, Fach* fach)
{
    store::Context::Action a(contextVon(schule),
                             kurs ? QStringLiteral("Kurs ändern") : QStringLiteral("Kurs einfügen"));
    if (!kurs) {
        kurs = schule.neuerKurs(nullptr);
        kurs->link(Kurs::Key::klassen, klasse);
        kurs->link(Kurs::Key::lehrer, lehrer);
    }
    // An unchanged subject is not written again; a new course given a null subject simply stays
    // without one.
    if (kurs->fach() != fach)
        kurs->setFach(fach);
    return kurs;
}

void loescheLehrer(const std::vector<Kurs*>& kurse, const QString& name)
{
    if (kurse.empty())
        return;
    store::Context::Action a(contextVon(*kurse.front()), name);
    for (Kurs* k : kurse) {
        // An empty target list makes ersetze unlink every teacher; the course itself remains.
        ersetze(*k, Kurs::Key::lehrer, k->lehrer().toVector(), std::vector<Lehrer*>{});
    }
}

void loescheFach(const std::vector<Kurs*>& kurse, const QString& name)
{
    if (kurse.empty())
        return;
    store::Context::Action a(contextVon(*kurse.front()), name);
    for (Kurs* k : kurse) {
        // The subject is cleared even where the course has none, without the comparison setzeFach
        // makes.
        k->setFach(nullptr);
    }
}

} // namespace kursbearbeitung
