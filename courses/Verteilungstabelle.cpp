/*
 * Keeps a grid of courses in step with the model. A layout reads the row and column elements,
 * derives the row count of each row element from its fullest cell, and fills the cells pair by
 * pair; kursZellen_ records the reverse way, from a course to its positions. An update collects
 * the courses touched, rewrites the affected pairs and returns the positions to redraw, or asks
 * for a new layout when the present rows no longer suffice. The cells and kursZellen_ must change
 * together, since updates find a course's old cells through the latter.
 */
#include "Verteilungstabelle.h"

#include "Change.h"
#include "NachNr.h"
#include "Records.h"

#include <algorithm>
#include <set>
#include <tuple>

Verteilungstabelle::Verteilungstabelle(UV& uv) : uv_(uv), fachorientiert_(uv.fachorientiert()) { baueAuf(); }

std::vector<Kurs*> Verteilungstabelle::kurseDesPaares(const Element* zeile, const Element* spalte) const
{
    // The cached orientation tells what the two elements really are, so the casts hold only while
    // it matches the element lists. baueAuf sets both together.
    if (fachorientiert_)
        return static_cast<const Fach*>(spalte)->kurseMitKlasse(static_cast<const Klasse*>(zeile));
    return static_cast<const Lehrer*>(zeile)->kurseMitKlasse(static_cast<const Klasse*>(spalte));
}

std::vector<Verteilungstabelle::Paar> Verteilungstabelle::paareVon(const Kurs* kurs) const
{
    std::vector<Paar> paare;
    // A deleted course belongs nowhere any more; its former cells are found through kursZellen_
    // instead.
    if (!kurs->isLive())
        return paare;
    const auto imTisch = [](const std::vector<Element*>& v, const Element* e) {
        return e && std::find(v.begin(), v.end(), e) != v.end();
    };
    if (fachorientiert_) {
        if (!imTisch(spaltenElemente_, kurs->fach()))
            return paare;
        for (const Klasse* k : kurs->klassen())
            if (imTisch(zeilenElemente_, k))
                paare.emplace_back(k, kurs->fach());
    } else {
        // Each teacher is combined with each class: two teachers and two classes, all in the
        // table, give four pairs.
        for (const Lehrer* l : kurs->lehrer())
            for (const Klasse* k : kurs->klassen())
                if (imTisch(zeilenElemente_, l) && imTisch(spaltenElemente_, k))
                    paare.emplace_back(l, k);
    }
    return paare;
}

void Verteilungstabelle::baueAuf()
{
    fachorientiert_ = uv_.fachorientiert();
    const std::vector<Klasse*> klassen = nachNr(uv_.klassen());
    if (fachorientiert_) {
        zeilenElemente_.assign(klassen.begin(), klassen.end());
        const std::vector<Fach*> faecher = nachNr(uv_.faecher());
        spaltenElemente_.assign(faecher.begin(), faecher.end());
    } else {
        const std::vector<Lehrer*> lehrer = nachNr(uv_.lehrer());
        zeilenElemente_.assign(lehrer.begin(), lehrer.end());
        spaltenElemente_.assign(klassen.begin(), klassen.end());
    }
    zeilenZahlen_.clear();
    for (const Element* z : zeilenElemente_) {
        int zeilen = 0;
        // The minimum of one sits inside the loop, so it applies just when there are columns.
        // Columns holding 0, 2 and 1 courses give 2 rows, all empty ones give 1, and no columns
        // give 0.
        for (const Element* s : spaltenElemente_)
            zeilen = std::max(zeilen, std::max<int>(1, static_cast<int>(kurseDesPaares(z, s).size())));
        zeilenZahlen_.push_back(zeilen);
    }
    fuelle();
}

void Verteilungstabelle::zeileHinzufuegen(int zeile)
{
    if (zeile < 0 || zeile >= zeilenSumme())
        return;
    // The grid row is first translated to its row element, whose count grows by one. fuelle then
    // derives zeilenIndex_ and the cells from the counts.
    ++zeilenZahlen_[static_cast<std::size_t>(zeilenIndex_[static_cast<std::size_t>(zeile)])];
    fuelle();
}

int Verteilungstabelle::ersteZeile(int zeilenElement) const
{
    // Sums the rows of the elements before this one: with counts {2, 1, 3}, element 2 starts at
    // row 3.
    int o = 0;
    for (int i = 0; i < zeilenElement; ++i)
        o += zeilenZahlen_[static_cast<std::size_t>(i)];
    return o;
}

int Verteilungstabelle::elementIndex(const std::vector<Element*>& elemente, const Element* e) const
{
    const auto it = std::find(elemente.begin(), elemente.end(), e);
    return it == elemente.end() ? -1 : static_cast<int>(it - elemente.begin());
}

void Verteilungstabelle::fuelle()
{
    // Pairs left open by lasseLos need no separate rewrite, because every pair is written below.
    offenePaare_.clear();
    zeilenIndex_.clear();
    // Repeats each element's index once per row: counts {2, 1, 3} become {0, 0, 1, 2, 2, 2}. This
    // must come before zellen_ is sized from it.
    for (std::size_t i = 0; i < zeilenZahlen_.size(); ++i)
        zeilenIndex_.insert(zeilenIndex_.end(), static_cast<std::size_t>(zeilenZahlen_[i]), static_cast<int>(i));
    zellen_.assign(zeilenIndex_.size(), std::vector<Zelle>(spaltenElemente_.size()));
    kursZellen_.clear();
    // A course in several pairs is collected more than once. That does no harm, since setting its
    // italics again gives the same result.
    std::vector<const Kurs*> alle;
    for (const Element* z : zeilenElemente_)
        for (const Element* s : spaltenElemente_) {
            const std::vector<Kurs*> kurse = kurseDesPaares(z, s);
            schreibePaar({z, s}, kurse);
            alle.insert(alle.end(), kurse.begin(), kurse.end());
        }
    setzeKursiv(alle);
}

void Verteilungstabelle::schreibePaar(const Paar& paar, const std::vector<Kurs*>& kurse)
{
    // Both elements must be in the table, as the results are used as indexes without a test for
    // -1. Courses beyond the row count are not written, so callers make sure that the list fits.
    const int zi = elementIndex(zeilenElemente_, paar.first);
    const int spalte = elementIndex(spaltenElemente_, paar.second);
    const int o = ersteZeile(zi);
    const int zeilen = zeilenZahlen_[static_cast<std::size_t>(zi)];
    for (int k = 0; k < zeilen; ++k) {
        Zelle& z = zellen_[static_cast<std::size_t>(o + k)][static_cast<std::size_t>(spalte)];
        // The old occupant's position is taken out of the index before the cell is overwritten. An
        // entry left without positions is removed, so that kurse() lists just the courses still
        // shown.
        if (z.kurs) {
            auto& alt = kursZellen_[z.kurs];
            std::erase(alt, Position{o + k, spalte});
            if (alt.empty())
                kursZellen_.erase(z.kurs);
        }
        // Rows past the end of the list are emptied, and italic starts as false until setzeKursiv
        // decides it.
        z = Zelle{k < static_cast<int>(kurse.size()) ? kurse[static_cast<std::size_t>(k)] : nullptr, false};
        if (z.kurs)
            kursZellen_[z.kurs].push_back({o + k, spalte});
    }
}

void Verteilungstabelle::setzeKursiv(const std::vector<const Kurs*>& kurse)
{
    for (const Kurs* k : kurse) {
        auto it = kursZellen_.find(k);
        if (it == kursZellen_.end())
            continue;
        // Fill order: row element, then column, then row.
        auto& positionen = it->second;
        // Rewriting pairs appends positions at the end, so they are sorted again before the first
        // is chosen. Within one row element the column outweighs the row: of (0, 2) and (1, 0),
        // the second comes first and stays upright.
        std::sort(positionen.begin(), positionen.end(), [this](const Position& a, const Position& b) {
            return std::tuple(zeilenIndex_[static_cast<std::size_t>(a.first)], a.second, a.first)
                   < std::tuple(zeilenIndex_[static_cast<std::size_t>(b.first)], b.second, b.first);
        });
        for (std::size_t i = 0; i < positionen.size(); ++i)
            zellen_[static_cast<std::size_t>(positionen[i].first)][static_cast<std::size_t>(positionen[i].second)].italic =
                i > 0;
    }
}

const Verteilungstabelle::Zelle& Verteilungstabelle::zelle(int zeile, int spalte) const
{
    // A shared empty cell allows a reference to be returned for positions outside the grid.
    static const Zelle leer;
    if (zeile < 0 || spalte < 0 || zeile >= zeilenSumme() || spalte >= spalten())
        return leer;
    return zellen_[static_cast<std::size_t>(zeile)][static_cast<std::size_t>(spalte)];
}

Element* Verteilungstabelle::zeilenElement(int zeile) const
{
    if (zeile < 0 || zeile >= zeilenSumme())
        return nullptr;
    return zeilenElemente_[static_cast<std::size_t>(zeilenIndex_[static_cast<std::size_t>(zeile)])];
}

Element* Verteilungstabelle::spaltenElement(int spalte) const
{
    return spalte < 0 || spalte >= spalten() ? nullptr : spaltenElemente_[static_cast<std::size_t>(spalte)];
}

std::vector<Verteilungstabelle::Position> Verteilungstabelle::zellenVon(const Kurs* kurs) const
{
    const auto it = kursZellen_.find(kurs);
    // Returns a copy, so callers can go on using the positions while cells and index are changed.
    return it == kursZellen_.end() ? std::vector<Position>{} : it->second;
}

std::vector<Kurs*> Verteilungstabelle::kurse() const
{
    std::vector<Kurs*> alle;
    for (const auto& [kurs, zellen] : kursZellen_)
        alle.push_back(const_cast<Kurs*>(kurs));
    // The map has no defined order, so the courses are sorted here.
    return nachNr(alle);
}

bool Verteilungstabelle::elementeUnveraendert() const
{
    const auto gleich = [](const std::vector<Element*>& alt, auto menge) {
        // An added element shows in the count, a deleted one in isLive.
        if (alt.size() != menge.size())
            return false;
        return std::all_of(alt.begin(), alt.end(), [&](const Element* e) { return e->isLive(); });
    };
    if (uv_.fachorientiert() != fachorientiert_)
        return false;
    if (fachorientiert_)
        return gleich(zeilenElemente_, uv_.klassen()) && gleich(spaltenElemente_, uv_.faecher());
    return gleich(zeilenElemente_, uv_.lehrer()) && gleich(spaltenElemente_, uv_.klassen());
}

bool Verteilungstabelle::betrifftAufbau(const store::ChangeSet& aenderungen) const
{
    // The order matters: the table's own state is tested first, and its elements are read just
    // when it is still live and unchanged.
    if (!uv_.isLive() || aenderungen.changed(&uv_) || !elementeUnveraendert())
        return true;
    // A new order of the elements moves whole rows or columns.
    const auto umnummeriert = [&](const std::vector<Element*>& v) {
        return std::any_of(v.begin(), v.end(), [&](const Element* e) { return aenderungen.changed(e, Element::Key::nr); });
    };
    return umnummeriert(zeilenElemente_) || umnummeriert(spaltenElemente_);
}

Verteilungstabelle::Aenderung Verteilungstabelle::aktualisiere(const store::ChangeSet& aenderungen)
{
    Aenderung a;
    // The grid is left as it was; the caller has to run baueAuf.
    if (betrifftAufbau(aenderungen)) {
        a.neuerAufbau = true;
        return a;
    }
    // The courses touched: changed, inserted or deleted themselves, or through their weekly lessons.
    std::set<const Kurs*> kurse;
    std::set<const Element*> elemente;
    for (const auto& [record, keys] : aenderungen.records()) {
        if (record->is<Kurs>())
            kurse.insert(static_cast<const Kurs*>(record));
        else if (record->is<Stunde>()) {
            const auto* s = static_cast<const Stunde*>(record);
            // A changed lesson touches its course's cells as well as the heading of the element it
            // belongs to. Either link may be null.
            if (s->kurs())
                kurse.insert(s->kurs());
            if (s->sollelement())
                elemente.insert(s->sollelement());
        } else if (record->is<Element>())
            elemente.insert(static_cast<const Element*>(record));
    }
    for (const store::Record* r : aenderungen.deleted())
        if (r->is<Kurs>())
            kurse.insert(static_cast<const Kurs*>(r));

    // Only a change of where a course belongs rewrites its cells' pairs; any other change
    // redraws its own cells.
    const auto umgezogen = [&](const Kurs* k) {
        // A changed nr counts as a move too, although the course's pairs stay the same.
        return !k->isLive() || aenderungen.changed(k, Kurs::Key::klassen) || aenderungen.changed(k, Kurs::Key::lehrer)
               || aenderungen.changed(k, Kurs::Key::fach) || aenderungen.changed(k, Kurs::Key::nr)
               || std::find(aenderungen.inserted().begin(), aenderungen.inserted().end(), k) != aenderungen.inserted().end();
    };
    // A moved-from set has no guaranteed content, so it is cleared explicitly. If a new layout is
    // requested further down, these pairs are covered by the complete refill.
    std::set<Paar> paare = std::move(offenePaare_);
    offenePaare_.clear();
    for (const Kurs* k : kurse) {
        const bool zieht = umgezogen(k);
        for (const Position& p : zellenVon(k)) {
            // The old pairs come from the grid and the new ones from the model. A course going
            // from one class to another needs both: the first pair to lose it, the second to gain
            // it.
            if (zieht)
                paare.insert({zeilenElement(p.first), spaltenElement(p.second)});
            a.zellen.push_back(p);
        }
        if (zieht)
            for (const Paar& p : paareVon(k))
                paare.insert(p);
        for (const Lehrer* l : k->lehrer())
            elemente.insert(l);
        for (const Klasse* kl : k->klassen())
            elemente.insert(kl);
    }
    std::vector<const Kurs*> neuGeschrieben;
    for (const Paar& p : paare) {
        const std::vector<Kurs*> inZelle = kurseDesPaares(p.first, p.second);
        // Three courses in a pair with two rows need a new layout. Cells already rewritten in this
        // loop do not matter then, since the layout refills them. With fewer courses the spare
        // rows stay, just empty.
        if (static_cast<int>(inZelle.size())
            > zeilenZahlen_[static_cast<std::size_t>(elementIndex(zeilenElemente_, p.first))]) {
            a = Aenderung{};
            a.neuerAufbau = true;
            return a;
        }
        schreibePaar(p, inZelle);
        neuGeschrieben.insert(neuGeschrieben.end(), inZelle.begin(), inZelle.end());
    }
    // Runs after all pairs are written, because which cell is upright depends on all positions of
    // a course.
    setzeKursiv(neuGeschrieben);
    // Cells outside the rewritten pairs are reported as well, because their italics may have
    // changed when the course gained or lost a cell elsewhere.
    for (const Kurs* k : neuGeschrieben)
        for (const Position& p : zellenVon(k))
            a.zellen.push_back(p);
    // The same position can be collected from the course and again from its pair, so duplicates
    // are dropped; unique needs them sorted side by side.
    std::sort(a.zellen.begin(), a.zellen.end());
    a.zellen.erase(std::unique(a.zellen.begin(), a.zellen.end()), a.zellen.end());

    for (const Element* e : elemente) {
        const int zi = elementIndex(zeilenElemente_, e);
        // Every row of an element carries its heading, so all are reported: with counts {2, 1, 3},
        // element 2 yields rows 3, 4 and 5.
        if (zi >= 0)
            for (int z = ersteZeile(zi); z < ersteZeile(zi) + zeilenZahlen_[static_cast<std::size_t>(zi)]; ++z)
                a.zeilenKoepfe.push_back(z);
        const int si = elementIndex(spaltenElemente_, e);
        if (si >= 0)
            a.spaltenKoepfe.push_back(si);
    }
    return a;
}

std::vector<Verteilungstabelle::Position> Verteilungstabelle::lasseLos(const std::vector<Kurs*>& kurse)
{
    std::vector<Position> frei;
    for (const Kurs* k : kurse) {
        for (const Position& p : zellenVon(k)) {
            // The cell becomes a gap and the courses below it do not move up yet. Noting the pair
            // is necessary because the next update can no longer find these cells through the
            // course, once its index entry is erased after the loop.
            zellen_[static_cast<std::size_t>(p.first)][static_cast<std::size_t>(p.second)] = Zelle{};
            offenePaare_.insert({zeilenElement(p.first), spaltenElement(p.second)});
            frei.push_back(p);
        }
        kursZellen_.erase(k);
    }
    return frei;
}
