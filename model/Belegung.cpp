/*
 * Keeps, for each course, teacher, class and room, an index of its lessons, blocking grids and
 * hour records by plan version. The constructor indexes what the context holds and then listens
 * for changes; aufAenderung passes each relevant change to the matching indexiere. That first
 * takes the record out of its old place and then enters it anew. The old place is remembered in
 * the record itself, because its fields already hold the new values by then. zellwerte computes
 * cell values on demand and remembers them until a change to a lesson, grid or course drops them.
 */
#include "Belegung.h"

#include "Belegungseintrag.h"
#include "Planstand.h"
#include "Records.h"

#include <algorithm>

namespace {
// Plan versions beyond the bound are damaged data and stay out of the index.
bool gueltigeWoche(int woche)
{
    return woche >= 1 && woche <= Planstand::hoechsteWoche;
}

// Handed out by reference for unknown owners and versions out of range, so it has to outlive every
// call.
const Zellwerte keineWerte{};

// Version 1 lies at index 0, so version n needs n places. Growing may move the elements, which
// makes older pointers into the vector invalid.
template <class T>
void grow(std::vector<T>& v, int woche)
{
    if (static_cast<int>(v.size()) < woche)
        v.resize(static_cast<std::size_t>(woche));
}

// Puts `record` into the slot of its version, or takes it out and lets another record of the owner
// with the same version take its place.
template <class T, class Set>
void ersetze(std::vector<T*>& plaetze, int woche, T* record, bool hinein, const Set& alle)
{
    if (!gueltigeWoche(woche))
        return;
    grow(plaetze, woche);
    T*& slot = plaetze[static_cast<std::size_t>(woche - 1)];
    // The first record of a version keeps the slot. A second one is not entered, but is found
    // among the owner's records once the slot becomes free.
    if (hinein) {
        if (!slot)
            slot = record;
        return;
    }
    // A record that never held the slot leaves without disturbing the one that does.
    if (slot != record)
        return;
    slot = nullptr;
    for (T* other : alle)
        if (other != record && other->woche() == woche) {
            slot = other;
            return;
        }
}
} // namespace

Belegung::Belegung(store::Context& context)
{
    for (store::Record* r : context.all(Sperrung::entity()))
        indexiere(static_cast<Sperrung*>(r));
    for (store::Record* r : context.all(Stunde::entity()))
        indexiere(static_cast<Stunde*>(r));
    for (store::Record* r : context.all(Setzung::entity()))
        indexiere(static_cast<Setzung*>(r));
    // Registered last, after the existing records have been entered.
    listening_ = context.listen([this](const store::Change& c) { aufAenderung(c); });
}

// The index data sits inside the owner, so this casts const away to reach it. Records other than a
// Planelement or a Kurs have none and give null.
Belegungseintrag* Belegung::eintrag(const store::Record* besitzer)
{
    if (!besitzer)
        return nullptr;
    auto* record = const_cast<store::Record*>(besitzer);
    if (record->is<Planelement>())
        return &static_cast<Planelement*>(record)->belegung_;
    if (record->is<Kurs>())
        return &static_cast<Kurs*>(record)->belegung_;
    return nullptr;
}

void Belegung::sicherstellen(const store::Record* record)
{
    record->context()->service<Belegung>();
}

const Zellwerte& Belegung::zellwerte(const store::Record* besitzer, int woche)
{
    Belegungseintrag* e = eintrag(besitzer);
    if (!e || !gueltigeWoche(woche))
        return keineWerte;
    if (const Zellwerte* gemerkt = e->gemerkteZellwerte(woche))
        return *gemerkt;
    // Values are kept only while the index hears the changes that drop them.
    sicherstellen(besitzer);
    e->aktuellBei_ = ~std::uint64_t{0}; // growing may move what it points at
    grow(e->gemerkt_, woche);
    Belegungseintrag::GemerkteWerte& g = e->gemerkt_[static_cast<std::size_t>(woche - 1)];
    const Sperrung* gitter = e->sperrung(woche);
    // Without a grid for this version each cell counts as 0.
    for (int i = 0; i < zelle::anzahl; ++i)
        g.werte[static_cast<std::size_t>(i)] = static_cast<std::int8_t>(gitter ? gitter->neuBerechnet(i) : 0);
    g.gueltig = true;
    return g.werte;
}

void Belegung::aufAenderung(const store::Change& c)
{
    const store::Entity& e = c.record->entity();
    if (&e == &Setzung::entity()) {
        indexiere(static_cast<Setzung*>(c.record));
    } else if (&e == &Sperrung::entity()) {
        indexiere(static_cast<Sperrung*>(c.record));
    } else if (&e == &Stunde::entity()) {
        indexiere(static_cast<Stunde*>(c.record));
    } else if (&e == &Kurs::entity() && (c.key == Kurs::Key::lehrer || c.key == Kurs::Key::klassen)) {
        // Teachers and classes are owners of the course's lessons, so a change moves the lessons
        // to other entries.
        indexiereKurs(static_cast<Kurs*>(c.record));
    } else if (&e == &Kurs::entity() && (c.key == Kurs::Key::kopplung || c.key == Kurs::Key::raeume)) {
        // Here the owners stay the same, so only the remembered values have to go.
        verwerfeKurs(static_cast<Kurs*>(c.record));
    }
}

// A coupling changes the marks of the course's lessons everywhere they stand, and a room shows
// them only while the course allows it.
void Belegung::verwerfeKurs(const Kurs* kurs)
{
    // Starts from the course's own entry and reaches every other owner through the list each
    // lesson keeps.
    for (const Wochenbelegung& w : kurs->belegung_.wochen_)
        w.fuerJede([](const Setzung* s) {
            for (store::Record* besitzer : s->indexBesitzer_)
                eintrag(besitzer)->verwerfe(s->indexWoche_);
        });
}

void Belegung::indexiereKurs(Kurs* kurs)
{
    for (Setzung* s : kurs->setzungen())
        indexiere(s);
}

// Undoes exactly what indexiere entered, using the owners, version and cell remembered in the
// lesson and not its current fields.
void Belegung::entferne(Setzung* s)
{
    for (store::Record* besitzer : s->indexBesitzer_) {
        Belegungseintrag* e = eintrag(besitzer);
        e->verwerfe(s->indexWoche_);
        Wochenbelegung& w = e->wochen_[static_cast<std::size_t>(s->indexWoche_ - 1)];
        auto& erste = w.erste[static_cast<std::size_t>(s->indexZelle_)];
        // Looks for the entry to take out of weitere. If the cell holds A first and then B and C,
        // removing A finds B, which moves up to first place; removing C finds C itself.
        auto weiter = std::find_if(w.weitere.begin(), w.weitere.end(), [&](const auto& p) {
            return p.first == s->indexZelle_ && (erste == s || p.second == s);
        });
        if (erste == s)
            erste = weiter == w.weitere.end() ? nullptr : weiter->second;
        if (weiter != w.weitere.end())
            w.weitere.erase(weiter);
        --w.anzahl;
    }
    // With no owners left, a further call does nothing.
    s->indexBesitzer_.clear();
}

// Lessons are indexed again as a whole on any change, so that the order in which an action sets
// their fields does not matter.
void Belegung::indexiere(Setzung* s)
{
    // Must come before the fields below are stored, since it still needs the old version and cell.
    entferne(s);
    Kurs* kurs = s->kurs();
    const int index = zelle::index(s->tag(), s->stunde());
    // A deleted lesson, or one without a course, a cell or a usable version, stays out of the
    // index.
    if (!s->isLive() || !kurs || index < 0 || !gueltigeWoche(s->woche()))
        return;
    s->indexWoche_ = s->woche();
    s->indexZelle_ = index;
    // The list is completed before anything is entered, so that the loop below and a later
    // entferne go through the same owners.
    s->indexBesitzer_.push_back(kurs);
    for (Lehrer* l : kurs->lehrer())
        s->indexBesitzer_.push_back(l);
    for (Klasse* k : kurs->klassen())
        s->indexBesitzer_.push_back(k);
    if (s->raum())
        s->indexBesitzer_.push_back(s->raum());
    for (store::Record* besitzer : s->indexBesitzer_) {
        Belegungseintrag* e = eintrag(besitzer);
        e->verwerfe(s->woche());
        auto& wochen = e->wochen_;
        grow(wochen, s->woche());
        Wochenbelegung& w = wochen[static_cast<std::size_t>(s->woche() - 1)];
        auto& erste = w.erste[static_cast<std::size_t>(index)];
        // Most cells need only the one place; further lessons of the same cell go into the shared
        // list together with their cell.
        if (erste)
            w.weitere.emplace_back(index, s);
        else
            erste = s;
        ++w.anzahl;
    }
}

void Belegung::indexiere(Sperrung* g)
{
    // The old place is cleared first. The owner's own list of grids is passed along, so that
    // another one of the same version can move up.
    if (g->indexBesitzer_) {
        eintrag(g->indexBesitzer_)->verwerfe(g->indexWoche_);
        auto& plaetze = eintrag(g->indexBesitzer_)->sperrungen_;
        if (g->indexBesitzer_->is<Planelement>())
            ersetze(plaetze, g->indexWoche_, g, false, static_cast<Planelement*>(g->indexBesitzer_)->sperrung());
        else
            ersetze(plaetze, g->indexWoche_, g, false, static_cast<Kurs*>(g->indexBesitzer_)->sperrung());
    }
    g->indexBesitzer_ = nullptr;
    // A Planelement takes precedence over a Kurs as owner.
    store::Record* besitzer = g->planelement() ? static_cast<store::Record*>(g->planelement()) : g->kurs();
    if (!g->isLive() || !besitzer)
        return;
    g->indexBesitzer_ = besitzer;
    g->indexWoche_ = g->woche();
    eintrag(besitzer)->verwerfe(g->woche());
    // The list of other records is used only when taking one out, so an empty one will do.
    ersetze(eintrag(besitzer)->sperrungen_, g->woche(), g, true, std::vector<Sperrung*>{});
}

// Follows the same steps as for a Sperrung, but drops no remembered cell values.
void Belegung::indexiere(Stunde* st)
{
    if (st->indexBesitzer_) {
        auto& plaetze = eintrag(st->indexBesitzer_)->stunden_;
        if (st->indexBesitzer_->is<Sollelement>())
            ersetze(plaetze, st->indexWoche_, st, false, static_cast<Sollelement*>(st->indexBesitzer_)->sollStunden());
        else
            ersetze(plaetze, st->indexWoche_, st, false, static_cast<Kurs*>(st->indexBesitzer_)->stunden());
    }
    st->indexBesitzer_ = nullptr;
    store::Record* besitzer = st->sollelement() ? static_cast<store::Record*>(st->sollelement()) : st->kurs();
    if (!st->isLive() || !besitzer)
        return;
    st->indexBesitzer_ = besitzer;
    st->indexWoche_ = st->woche();
    ersetze(eintrag(besitzer)->stunden_, st->woche(), st, true, std::vector<Stunde*>{});
}
