/*
 * Keeps a list of courses with one current course and turns clicks on slots into edits of the
 * plan. The current course changes only in macheAktuell(), which may also set the coupling's
 * displayed course and then lets fuelle() rebuild coupling, room and pane elements. That course
 * has to be in the list, because the steps to the next and previous one start from its position.
 * setze() asks its questions before it opens a store action, while ziehe(), fixiere() and
 * loesche() leave the edit to planaktion.
 */
#include "Manuellsitzung.h"

#include "Aktionshilfen.h"
#include "Konfliktblaetter.h"
#include "Records.h"
#include "Zelle.h"

#include <algorithm>
#include <stdexcept>
#include <tuple>

namespace {

const QString setzenName = QStringLiteral("Setzen");
const QString verdraengenName = QStringLiteral("Setzen und Verdrängen");

// Appends at the end and keeps the order; null and courses already listed are ignored.
template <class T>
void einmal(std::vector<T*>& liste, T* wert)
{
    if (wert && std::find(liste.begin(), liste.end(), wert) == liste.end())
        liste.push_back(wert);
}

// For example, A, null, B, A becomes A, B.
std::vector<Kurs*> bereinigt(const std::vector<Kurs*>& kurse)
{
    std::vector<Kurs*> liste;
    for (Kurs* k : kurse)
        einmal(liste, k);
    return liste;
}

// The sheet has a single button, so its answer carries no information and setze() ignores it.
Blatt ohneRaumHinweis(const Setzung& setzung)
{
    Blatt b;
    b.art = Blattart::starkeKonflikte;
    b.titel = QStringLiteral("Manuelles Rechnen");
    b.ueberschrift = QStringLiteral("Ein gekoppelter Kurs konnte nur ohne Raum gesetzt werden.");
    b.kursZeile = setzung.langZeileMitRaum();
    b.knoepfe.push_back({QStringLiteral("Ok"), antwort::ok, true});
    return b;
}

} // namespace

// The first course becomes current at once, which can already change the model when its coupling
// displays another course.
Manuellsitzung::Manuellsitzung(const std::vector<Kurs*>& kurse) : kurse_(bereinigt(kurse))
{
    if (kurse_.empty())
        throw std::invalid_argument("manual placement needs a course");
    macheAktuell(kurse_.front(), false);
}

// Applies the same filter as the constructor, so true means the constructor finds a first course.
bool Manuellsitzung::oeffenbar(const std::vector<Kurs*>& kurse)
{
    return !bereinigt(kurse).empty();
}

void Manuellsitzung::fuelle(bool raumBehalten, bool ohneKopplung)
{
    mitKopplung_ = !ohneKopplung && kurs_->kopplung();
    if (!raumBehalten)
        raum_ = kurs_->angezeigterRaum();
    // The room has to be settled before this point, because it is one of the pane elements.
    // Missing elements leave no gap: a course without a teacher gives class, room, null, null. The
    // fourth pane stays empty.
    bereiche_ = {};
    std::size_t frei = 0;
    for (Planelement* e : {static_cast<Planelement*>(kurs_->angezeigteKlasse()),
                           static_cast<Planelement*>(kurs_->angezeigterLehrer()),
                           static_cast<Planelement*>(raum_)})
        if (e)
            bereiche_[frei++] = e;
}

void Manuellsitzung::naechster()
{
    const auto i = std::find(kurse_.begin(), kurse_.end(), kurs_) - kurse_.begin();
    // Wraps at the end: with 3 courses, index 2 leads to (2 + 1) % 3 = 0.
    macheAktuell(kurse_[static_cast<std::size_t>(i + 1) % kurse_.size()], false);
}

void Manuellsitzung::voriger()
{
    const auto i = std::find(kurse_.begin(), kurse_.end(), kurs_) - kurse_.begin();
    // The list size is added before subtracting so that the first course does not go below zero:
    // with 3 courses, index 0 leads to (0 + 3 - 1) % 3 = 2.
    macheAktuell(kurse_[static_cast<std::size_t>(i + static_cast<long>(kurse_.size()) - 1) % kurse_.size()], false);
}

void Manuellsitzung::haengeAn(Kurs* kurs)
{
    einmal(kurse_, kurs);
}

void Manuellsitzung::wechsleZumKurs(Kurs* kurs)
{
    if (!kurs)
        return;
    // Listing comes before making current, so that the course can be found again when stepping
    // through the list.
    haengeAn(kurs);
    macheAktuell(kurs, false);
}

void Manuellsitzung::waehleGekoppelten(Kurs* kurs)
{
    if (!kurs)
        return;
    haengeAn(kurs);
    macheAktuell(kurs, true);
}

// A coupling shows one of its courses in the plans; while the coupling is placed along, that is
// the course being placed, so that its own lessons stand where the panes mark conflicts.
void Manuellsitzung::macheAktuell(Kurs* kurs, bool raumBehalten)
{
    kurs_ = kurs;
    Kopplung* kopplung = kurs_->kopplung();
    // The action is opened only when the displayed course really differs; otherwise stepping
    // through the courses would leave undo steps that change nothing.
    if (kopplung && kopplung->angezeigterKurs() != kurs_) {
        store::Context::Action action(*kurs_->context(), planaktion::name::anzeigeAendern);
        kopplung->setAngezeigterKurs(kurs_);
    }
    fuelle(raumBehalten, false);
}

bool Manuellsitzung::wechsleZumNaechstenNichtGesetzten()
{
    if (kurs_->restStunden() != 0 || kurse_.size() < 2)
        return false;
    const auto start = std::find(kurse_.begin(), kurse_.end(), kurs_) - kurse_.begin();
    // Starts behind the current course and visits each other one once: with 4 courses and start 2
    // the order is 3, 0, 1.
    for (std::size_t n = 1; n < kurse_.size(); ++n) {
        Kurs* k = kurse_[(static_cast<std::size_t>(start) + n) % kurse_.size()];
        if (k->restStunden() != 0) {
            macheAktuell(k, false);
            return true;
        }
    }
    return false;
}

bool Manuellsitzung::vergiss(const std::vector<store::Record*>& geloescht)
{
    // Compares addresses only, so a deleted record is not read.
    const auto weg = [&](const store::Record* r) {
        return std::find(geloescht.begin(), geloescht.end(), r) != geloescht.end();
    };
    // Placing into a deleted room would be refused by the store in the middle of the action.
    if (weg(raum_))
        raum_ = nullptr;
    const bool aktuellerWeg = weg(kurs_);
    kurse_.erase(std::remove_if(kurse_.begin(), kurse_.end(), weg), kurse_.end());
    // Has to come before front(). The current course still points at a deleted record here, so
    // after false the session must not be used any more.
    if (kurse_.empty())
        return false;
    // If the current course survives, the pane elements are not rebuilt here; the caller does that
    // with fuelle().
    if (aktuellerWeg)
        macheAktuell(kurse_.front(), false);
    return true;
}

void Manuellsitzung::waehleRaum(Raum* raum)
{
    // Sets the room alone. The pane elements keep the earlier room until the next fuelle().
    raum_ = raum && kurs_->raeume().contains(raum) ? raum : nullptr;
}

void Manuellsitzung::zeigeAn(Planelement* element)
{
    auto* raum = dynamic_cast<Raum*>(element);
    auto* klasse = dynamic_cast<Klasse*>(element);
    auto* lehrer = dynamic_cast<Lehrer*>(element);
    // An element the course already displays does not count either, so choosing it again opens no
    // action. Null fails all three casts and ends here too.
    const bool eigenes = (raum && kurs_->raeume().contains(raum) && raum != kurs_->angezeigterRaum()) ||
                         (klasse && kurs_->klassen().contains(klasse) && klasse != kurs_->angezeigteKlasse()) ||
                         (lehrer && kurs_->lehrer().contains(lehrer) && lehrer != kurs_->angezeigterLehrer());
    if (!eigenes)
        return;
    store::Context::Action action(*kurs_->context(), planaktion::name::anzeigeAendern);
    if (raum)
        kurs_->setAngezeigterRaum(raum);
    else if (klasse)
        kurs_->setAngezeigteKlasse(klasse);
    else
        kurs_->setAngezeigterLehrer(lehrer);
}

Konfliktkarte Manuellsitzung::karte(int tage, int stunden, const Planstand& stand) const
{
    return Konfliktkarte(*kurs_, raum_, mitKopplung_, tage, stunden, stand);
}

void Manuellsitzung::zeige(const Setzung* setzung)
{
    if (setzung && setzung->kurs())
        wechsleZumKurs(setzung->kurs());
}

// Places the current course in three stages: test the slot, ask, then write. A strong conflict is
// shown and refuses the placement; weak ones need a yes and then the choice of what is displaced.
// As both questions come before the action, cancelling leaves the plan untouched.
planaktion::Ausgang Manuellsitzung::setze(int tag, int stunde, Rueckfrage& frage, const Planstand& stand)
{
    using planaktion::Ausgang;
    if (kurs_->restStunden() <= 0 || !zelle::gueltig(tag, stunde))
        return Ausgang::nichts;
    // Asks the same query as the conflict map, but anew for this slot, so the decision does not
    // depend on a map built earlier.
    const Konfliktmenge konflikte = kurs_->konflikteAnTag(tag, stunde, raum_, mitKopplung_, kurs_->nichtGanzGesetzt(), stand);
    if (konflikte.enthaeltStarken()) {
        frage.frage(konfliktblaetter::starkeKonflikte(*kurs_, tag, stunde, konflikte));
        return Ausgang::abgelehnt;
    }
    std::optional<aktionshilfen::Verdraengte> verdraengt;
    if (!konflikte.empty()) {
        if (frage.frage(konfliktblaetter::schwacheKonflikte(*kurs_, tag, stunde, konflikte)) != antwort::setzen)
            return Ausgang::abgebrochen;
        verdraengt = aktionshilfen::frageVerdraengte(konflikte, tag, stunde, frage, stand.gleichzeitig);
        if (!verdraengt)
            return Ausgang::abgebrochen;
    }
    std::vector<Setzung*> ohneRaum;
    {
        // One action covers displacing and placing, so a single undo takes back both. The block
        // closes it before the notices below are shown.
        store::Context::Action action(*kurs_->context(), konflikte.empty() ? setzenName : verdraengenName);
        if (verdraengt)
            verdraengt->loesche([this](Kurs* k) { haengeAn(k); });
        ohneRaum = platziere(tag, stunde, stand);
    }
    for (const Setzung* s : ohneRaum)
        frage.frage(ohneRaumHinweis(*s));
    // Keeps the room for the next lesson but switches the coupling on again, so "ohne" holds for
    // one placement. Afterwards the session moves on if this course has nothing left to place.
    fuelle(true, false);
    wechsleZumNaechstenNichtGesetzten();
    return Ausgang::ausgefuehrt;
}

std::vector<Setzung*> Manuellsitzung::platziere(int tag, int stunde, const Planstand& stand)
{
    // Has to be collected before placing, because placing changes which coupled courses still lack
    // lessons.
    std::vector<Kurs*> fehlend;
    if (mitKopplung_)
        for (Kurs* c : kurs_->gekoppelteKurse())
            if (c != kurs_ && c->nichtGanzGesetzt())
                fehlend.push_back(c);
    planaktion::kursSetzen({kurs_, raum_, tag, stunde, mitKopplung_}, stand);
    std::vector<Setzung*> ohneRaum;
    for (Kurs* c : fehlend) {
        Setzung* s = c->aktuelleSetzungAnTag(tag, stunde);
        // A coupled course that has no rooms of its own is not reported, since it had none to
        // lose.
        if (s && !s->raum() && !c->raeume().empty())
            ohneRaum.push_back(s);
    }
    return ohneRaum;
}

// Only lessons of the current course can be dragged. entscheideZiehen() picks the action from the
// held keys, the validity of the target and whether the lesson is back at its start; the session
// then moves on only if something was carried out.
planaktion::Ausgang Manuellsitzung::ziehe(Setzung& setzung, int tag, int stunde, const Ziehbeginn& beginn,
                                          Rueckfrage& frage, const Planstand& stand)
{
    using planaktion::Ausgang;
    if (setzung.kurs() != kurs_)
        return Ausgang::nichts;
    const bool amStart = setzung.tag() == tag && setzung.stunde() == stunde;
    const Ziehentscheidung entscheidung = entscheideZiehen(beginn, zelle::gueltig(tag, stunde), amStart);
    Ausgang ausgang = Ausgang::nichts;
    switch (entscheidung) {
    case Ziehentscheidung::nichts:
        return Ausgang::nichts;
    case Ziehentscheidung::stundenTauschen:
        ausgang = planaktion::stundenTauschen(*kurs_->schule(), setzung.tag(), setzung.stunde(), tag, stunde, frage,
                                              stand);
        break;
    case Ziehentscheidung::einzeln:
    case Ziehentscheidung::mitKopplung: {
        planaktion::Verschiebeauftrag auftrag(&setzung, tag, stunde, entscheidung == Ziehentscheidung::mitKopplung);
        // The current room may be null, so the flag has to say separately that a room is
        // prescribed.
        auftrag.raumVorgeben = true;
        auftrag.raum = raum_;
        auftrag.verdraengt = [this](Kurs* k) { haengeAn(k); };
        ausgang = planaktion::verschieben(auftrag, frage, stand);
        break;
    }
    }
    if (ausgang == Ausgang::ausgefuehrt)
        wechsleZumNaechstenNichtGesetzten();
    return ausgang;
}

planaktion::Ausgang Manuellsitzung::fixiere(const std::vector<Setzung*>& zelle, const Setzung& gezeigt,
                                            const Planstand& stand)
{
    return planaktion::fixieren(zelle, gezeigt, stand);
}

planaktion::Ausgang Manuellsitzung::loesche(Setzung& setzung, bool nurRaum, Rueckfrage& frage, const Planstand& stand)
{
    const planaktion::Ausgang ausgang = planaktion::loeschen(setzung, nurRaum, frage, stand);
    // Runs even when the deletion was cancelled: the room stays and the coupling is switched on
    // again.
    fuelle(true, false);
    return ausgang;
}

std::vector<Konflikt> Manuellsitzung::geordnet(const Konfliktmenge& konflikte)
{
    // The number of the lesson, course or element in the way; anything else counts as 0 and sorts
    // to the front of its group.
    const auto nr = [](const Konflikt& k) -> int {
        const store::Record* e = k.element();
        if (const auto* s = dynamic_cast<const Setzung*>(e))
            return s->nr();
        if (const auto* c = dynamic_cast<const Kurs*>(e))
            return c->nr();
        const auto* el = dynamic_cast<const Element*>(e);
        return el ? el->nr() : 0;
    };
    std::vector<Konflikt> liste(konflikte.begin(), konflikte.end());
    // Kind, version and number are compared in turn, so (3, 1, 7) comes before (3, 2, 1). Equal
    // entries keep the order of the conflict set.
    std::stable_sort(liste.begin(), liste.end(), [&](const Konflikt& a, const Konflikt& b) {
        return std::tuple(a.kArt(), a.woche(), nr(a)) < std::tuple(b.kArt(), b.woche(), nr(b));
    });
    return liste;
}

Kurs* Manuellsitzung::kursVon(const Konflikt& konflikt)
{
    // By the kinds' numbers: a lesson in the way (0, 1, 2, 4, 9), a course (3, 7, 10).
    switch (konflikt.kArt()) {
    case 0:
    case 1:
    case 2:
    case 4:
    case 9: {
        Setzung* s = konflikt.setzung();
        return s ? s->kurs() : nullptr;
    }
    case 3:
    case 7:
    case 10:
        return dynamic_cast<Kurs*>(konflikt.element());
    // The window takes null as "leads nowhere" and leaves the current course alone.
    default:
        return nullptr;
    }
}
