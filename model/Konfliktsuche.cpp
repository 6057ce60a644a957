/*
 * Tests whether a course can stand at a cell and reports what is in the way to a Konfliktmenge.
 * Both entry points walk the versions of the mode, check the cell, then test course, teachers and
 * classes, and rooms last. Each finding passes through one reporting method, and the set keeps the
 * first one per element, so changing the order of the tests changes the kinds shown.
 */
#include "Konfliktsuche.h"

#include "Konfliktmenge.h"
#include "NachNr.h"
#include "Records.h"

#include <algorithm>
#include <optional>

namespace {
bool ausgelassen(const std::vector<const Planelement*>& ohne, const Planelement* element)
{
    return std::find(ohne.begin(), ohne.end(), element) != ohne.end();
}
} // namespace

// The set is held by reference and must outlive the search. The searches of a course and its
// partners can fill the same set.
Konfliktsuche::Konfliktsuche(const Kurs& kurs, Konfliktmenge& menge, bool partner, const Planmodus& modus)
    : kurs_(const_cast<Kurs*>(&kurs)), menge_(menge), partner_(partner), modus_(modus)
{
}

template <class LehrerListe, class KlassenListe>
void Konfliktsuche::pruefeBeteiligte(const LehrerListe& lehrer, const KlassenListe& klassen, int woche, int tag,
                                     int stunde, Klassenregel regel)
{
    // The course comes first: if it is blocked, a later "kein Raum frei" about the same course and
    // version is dropped as a duplicate, so the refusing kind stays.
    pruefeKurs(woche, tag, stunde);
    for (const Lehrer* l : lehrer)
        pruefeLehrer(l, woche, tag, stunde);
    for (const Klasse* k : klassen)
        pruefeKlasse(k, woche, tag, stunde, regel);
}

void Konfliktsuche::beimSetzen(int tag, int stunde, Raum* mitRaum)
{
    const auto lehrer = nachNr(kurs_->lehrer());
    const auto klassen = nachNr(kurs_->klassen());
    // When all versions are walked, lessons of the course's own coupling count against its classes
    // too; otherwise they are exempt unless a partner is tested.
    const Klassenregel regel = modus_.alleWochen() ? Klassenregel::alleWochen : Klassenregel::eigeneKopplungFrei;
    for (int woche = modus_.ersteWoche(); woche <= modus_.letzteWoche(); ++woche) {
        // An invalid cell is reported and skipped before any test looks up that cell.
        if (!zelleGueltig(tag, stunde, woche))
            continue;
        pruefeBeteiligte(lehrer, klassen, woche, tag, stunde, regel);
        if (!kurs_->raumFreiInWoche(woche, tag, stunde))
            melde(KonfliktArt::keinRaumFrei, kurs_, woche);
        // A partner keeps its displayed room, which is not tested when placing.
        if (mitRaum && !partner_)
            pruefeRaum(mitRaum, woche, tag, stunde, false);
    }
}

void Konfliktsuche::beimVerschieben(int tag, int stunde, bool ohneRaum, Raum* mitRaum,
                                    const std::vector<const Planelement*>& ohneSetzmenge)
{
    // Teachers left out here are tested neither for blocks nor for lessons. The classes below and
    // the room are treated alike, but the course's own block is still tested.
    std::vector<const Lehrer*> lehrer;
    for (const Lehrer* l : nachNr(kurs_->lehrer()))
        if (!ausgelassen(ohneSetzmenge, l))
            lehrer.push_back(l);
    std::vector<const Klasse*> klassen;
    for (const Klasse* k : nachNr(kurs_->klassen()))
        if (!ausgelassen(ohneSetzmenge, k))
            klassen.push_back(k);
    // False without a room, so only the search for a free allowed room remains.
    const bool raumTesten = mitRaum && !ausgelassen(ohneSetzmenge, mitRaum);
    for (int woche = modus_.ersteWoche(); woche <= modus_.letzteWoche(); ++woche) {
        if (!zelleGueltig(tag, stunde, woche))
            continue;
        pruefeBeteiligte(lehrer, klassen, woche, tag, stunde, Klassenregel::verschieben);
        // Skips both room tests, the allowed rooms as well as the given one.
        if (ohneRaum)
            continue;
        const bool keinRaum = !kurs_->raumFreiInWoche(woche, tag, stunde);
        if (keinRaum)
            melde(KonfliktArt::keinRaumFrei, kurs_, woche);
        // A partner's room matters only where none of its allowed rooms is free.
        if (raumTesten && (!partner_ || keinRaum))
            pruefeRaum(mitRaum, woche, tag, stunde, partner_);
    }
}

// A cell outside the week grid is unavailable to every course: it reads as the course blocked there,
// which refuses the placement, instead of as an empty answer that would let a lesson go there.
bool Konfliktsuche::zelleGueltig(int tag, int stunde, int woche)
{
    if (zelle::gueltig(tag, stunde))
        return true;
    melde(artSperrung(), kurs_, woche);
    return false;
}

KonfliktArt Konfliktsuche::artSperrung() const
{
    return partner_ ? KonfliktArt::partnerKursGesperrt : KonfliktArt::kursGesperrt;
}

void Konfliktsuche::pruefeKurs(int woche, int tag, int stunde)
{
    if (kurs_->gesperrtInWoche(woche, tag, stunde))
        melde(artSperrung(), kurs_, woche);
}

void Konfliktsuche::pruefeLehrer(const Lehrer* lehrer, int woche, int tag, int stunde)
{
    pruefeElement(lehrer, woche, tag, stunde, partner_ ? KonfliktArt::partnerElementGesperrt : KonfliktArt::gesperrt,
                  [&](const Setzung* s) { return std::optional(artDerSetzung(s, partner_)); });
}

void Konfliktsuche::pruefeKlasse(const Klasse* klasse, int woche, int tag, int stunde, Klassenregel regel)
{
    // The null test matters: without it two uncoupled courses would compare equal and their
    // lessons would be taken for one coupling.
    auto gleicheKopplung = [&](const Setzung* s) {
        return kurs_->kopplung() && s->kurs()->kopplung() == kurs_->kopplung();
    };
    auto art = [&](const Setzung* s) -> std::optional<KonfliktArt> {
        switch (regel) {
        case Klassenregel::alleWochen:
            // Returns kind 4 directly, where artDerSetzung would give 5 for a coupled course. A
            // partner falls through and gets 9.
            if (s->fixiert() && !partner_)
                return KonfliktArt::fixiert;
            break;
        case Klassenregel::eigeneKopplungFrei:
            // Exempts the lesson for this class only; a shared teacher can still report the same
            // lesson.
            if (!partner_ && gleicheKopplung(s))
                return std::nullopt;
            break;
        case Klassenregel::verschieben:
            // The course's own lessons share its coupling as well, so they are excluded from the
            // exemption first and do count.
            if (s->kurs() != kurs_ && gleicheKopplung(s))
                return std::nullopt;
            break;
        }
        return artDerSetzung(s, partner_);
    };
    pruefeElement(klasse, woche, tag, stunde,
                  partner_ ? KonfliktArt::partnerElementGesperrt : KonfliktArt::gesperrt, art);
}

void Konfliktsuche::pruefeRaum(Raum* raum, int woche, int tag, int stunde, bool partner)
{
    pruefeElement(raum, woche, tag, stunde, partner ? KonfliktArt::partnerElementGesperrt : KonfliktArt::gesperrt,
                  [&](const Setzung* s) { return std::optional(artDerSetzung(s, partner)); });
}

template <class Regel>
void Konfliktsuche::pruefeElement(const Planelement* element, int woche, int tag, int stunde, KonfliktArt gesperrt,
                                  Regel regel)
{
    // A block ends the test, so lessons standing at a blocked cell are not reported for this
    // element.
    if (element->gesperrtInWoche(woche, tag, stunde)) {
        melde(gesperrt, element, woche);
        return;
    }
    for (const Setzung* s : nachNr(element->setzungenInWoche(woche, tag, stunde)))
        if (const std::optional<KonfliktArt> art = regel(s))
            melde(*art, s, woche);
}

KonfliktArt Konfliktsuche::artDerSetzung(const Setzung* setzung, bool partner)
{
    // Partner outranks coupling: a fixed lesson gives 9 for a partner, else 5 if coupled, else 4;
    // a movable one gives 2, 1 or 0. The lesson must have a course.
    const bool gekoppelt = setzung->kurs()->kopplung() != nullptr;
    if (setzung->fixiert())
        return partner ? KonfliktArt::partnerFixiert : gekoppelt ? KonfliktArt::kopplungFixiert : KonfliktArt::fixiert;
    return partner ? KonfliktArt::partnerBesetzt : gekoppelt ? KonfliktArt::kopplungBesetzt : KonfliktArt::besetzt;
}

void Konfliktsuche::melde(KonfliktArt art, const store::Record* element, int woche)
{
    // The flag for all versions is used twice: it puts the version into the text and lets the same
    // element be held once per version instead of once overall.
    menge_.fuegeHinzu(Konflikt(art, modus_.konfliktWoche(woche), const_cast<store::Record*>(element), modus_.alleWochen()),
                      modus_.alleWochen());
}
