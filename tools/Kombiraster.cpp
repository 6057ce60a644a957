/*
 * Holds the grid of couplings in memory, built from the school's stored Kombi records, and
 * evaluates its rows for teachers, subjects and incomplete courses. Edits of the grid change the
 * records inside an action and then call lies(), which rebuilds the cells, so that later queries
 * see the new state. zeigeVersuch() is the exception: it changes the cells alone, and what it
 * shows lasts until the next lies().
 */
#include "Kombiraster.h"

#include "Context.h"
#include "NachNr.h"
#include "Records.h"

#include <algorithm>
#include <map>

namespace {

// Orders by number, then by id. Without the id, two teachers sharing number 5 would fall together
// into one map key and their counts would be added up.
template <class T>
struct NachNrVergleich {
    bool operator()(const T* a, const T* b) const { return a->nr() != b->nr() ? a->nr() < b->nr() : a->id() < b->id(); }
};

} // namespace

QString Kombiraster::Konflikt::info() const
{
    QStringList namen;
    for (const Kopplung* k : kopplungen)
        namen << k->kuerzel();
    // Both texts go into one arg() call, so a "%2" inside the first is not taken for a place
    // marker. A teacher "Ab" with couplings "K1" and "K2" gives "Ab[K1 K2]".
    return QStringLiteral("%1[%2]").arg(lehrer->kuerzel(), namen.join(QLatin1Char(' ')));
}

QString Kombiraster::Fachanzahl::info() const
{
    return QStringLiteral("%1 [%2]").arg(fach->kuerzel()).arg(anzahl);
}

Kombiraster::Kombiraster(Schule* schule, int zeilen, int spalten, Draussen draussen) : schule_(schule)
{
    setGroesse(zeilen, spalten, draussen);
}

// Sizes are forced into 1 to the maximum. Records beyond the new size are removed only with
// Draussen::loeschen; otherwise they stay stored and are merely left out of the cells.
void Kombiraster::setGroesse(int zeilen, int spalten, Draussen draussen)
{
    zeilen_ = std::clamp(zeilen, 1, maxZeilen);
    spalten_ = std::clamp(spalten, 1, maxSpalten);
    lies(draussen);
}

bool Kombiraster::imRaster(int zeile, int spalte) const
{
    return zeile >= 0 && zeile < zeilen_ && spalte >= 0 && spalte < spalten_;
}

const Kombiraster::Zelle& Kombiraster::zelle(int zeile, int spalte) const
{
    // Positions outside the grid read as this shared empty cell, so callers need no range check of
    // their own.
    static const Zelle leer;
    return imRaster(zeile, spalte) ? zellen_[static_cast<std::size_t>(zeile * spalten_ + spalte)] : leer;
}

void Kombiraster::lies(Draussen umgang)
{
    // Collected first and removed afterwards, so that the list of records is not changed while it
    // is being walked.
    std::vector<Kombi*> draussen;
    for (Kombi* k : schule_->kombis())
        if (!imRaster(k->zeile(), k->spalte()))
            draussen.push_back(k);
    if (!draussen.empty() && umgang == Draussen::loeschen) {
        store::Context::Action action(*schule_->context(), QStringLiteral("Kombinationen anpassen"));
        for (Kombi* k : draussen)
            schule_->context()->remove(k);
    }
    // Cells lie row by row: with 4 columns, row 2, column 3 is index 2 * 4 + 3 = 11.
    zellen_.assign(static_cast<std::size_t>(zeilen_ * spalten_), Zelle{});
    std::vector<Kombi*> kombis = schule_->kombis().toVector();
    // If several records name the same cell, the one with the highest id is written last and
    // shows, whatever order the school lists them in.
    std::sort(kombis.begin(), kombis.end(), [](const Kombi* a, const Kombi* b) { return a->id() < b->id(); });
    for (const Kombi* k : kombis)
        if (imRaster(k->zeile(), k->spalte()))
            zellen_[static_cast<std::size_t>(k->zeile() * spalten_ + k->spalte())] = Zelle{k->kopplung(), k->fixiert()};
}

// Searches the stored records, not the cells, so it can also find a record that lies outside the
// current grid.
Kombi* Kombiraster::kombiAn(int zeile, int spalte) const
{
    for (Kombi* k : schule_->kombis())
        if (k->zeile() == zeile && k->spalte() == spalte)
            return k;
    return nullptr;
}

Kombi* Kombiraster::neuesKombi(int zeile, int spalte, Kopplung* kopplung, bool fixiert)
{
    Kombi* k = schule_->context()->insert<Kombi>();
    k->setSchule(schule_);
    k->setZeile(zeile);
    k->setSpalte(spalte);
    k->setKopplung(kopplung);
    k->setFixiert(fixiert);
    return k;
}

// Counts per cell and per course: a teacher with two courses in one coupling reaches 2 from a
// single cell, and a coupling standing twice in the row counts twice.
std::vector<std::pair<Lehrer*, int>> Kombiraster::lehrerZaehlung(int zeile) const
{
    std::map<Lehrer*, int, NachNrVergleich<Lehrer>> anzahl;
    for (int spalte = 0; spalte < spalten_; ++spalte)
        if (const Kopplung* kopplung = zelle(zeile, spalte).kopplung)
            for (const Kurs* kurs : kopplung->kurse())
                for (Lehrer* lehrer : kurs->lehrer())
                    ++anzahl[lehrer];
    return {anzahl.begin(), anzahl.end()};
}

int Kombiraster::konflikte(int zeile) const
{
    const auto zaehlung = lehrerZaehlung(zeile);
    // Each teacher is one conflict however high the count: counts of 3, 1 and 2 give 2 conflicts.
    return static_cast<int>(std::count_if(zaehlung.begin(), zaehlung.end(), [](const auto& e) { return e.second > 1; }));
}

std::vector<Kombiraster::Konflikt> Kombiraster::konfliktListe(int zeile) const
{
    std::vector<Konflikt> liste;
    for (const auto& [lehrer, anzahl] : lehrerZaehlung(zeile)) {
        if (anzahl < 2)
            continue;
        Konflikt k{lehrer, {}};
        for (int spalte = 0; spalte < spalten_; ++spalte) {
            Kopplung* kopplung = zelle(zeile, spalte).kopplung;
            const bool seine = kopplung && std::any_of(kopplung->kurse().begin(), kopplung->kurse().end(),
                                                       [l = lehrer](const Kurs* c) { return c->lehrer().contains(l); });
            // A coupling is named once even if it stands in several cells, so a conflict may list
            // just one.
            if (seine && std::find(k.kopplungen.begin(), k.kopplungen.end(), kopplung) == k.kopplungen.end())
                k.kopplungen.push_back(kopplung);
        }
        liste.push_back(std::move(k));
    }
    return liste;
}

// Counts courses, not couplings; courses without a subject are left out.
std::vector<Kombiraster::Fachanzahl> Kombiraster::faecher(int zeile) const
{
    std::map<Fach*, int, NachNrVergleich<Fach>> anzahl;
    for (int spalte = 0; spalte < spalten_; ++spalte)
        if (const Kopplung* kopplung = zelle(zeile, spalte).kopplung)
            for (const Kurs* kurs : kopplung->kurse())
                if (kurs->fach())
                    ++anzahl[kurs->fach()];
    std::vector<Fachanzahl> liste;
    for (const auto& [fach, n] : anzahl)
        liste.push_back({fach, n});
    return liste;
}

// Goes by column, then in nachNr() order within each coupling. A course met again in a later cell
// keeps its first place.
std::vector<Kurs*> Kombiraster::offeneKurse(int zeile) const
{
    std::vector<Kurs*> kurse;
    for (int spalte = 0; spalte < spalten_; ++spalte)
        if (const Kopplung* kopplung = zelle(zeile, spalte).kopplung)
            for (Kurs* kurs : nachNr(kopplung->kurse()))
                if (kurs->nichtGanzGesetzt() && std::find(kurse.begin(), kurse.end(), kurs) == kurse.end())
                    kurse.push_back(kurs);
    return kurse;
}

void Kombiraster::trageEin(int zeile, int spalte, Kopplung* kopplung)
{
    // A null coupling is refused here; emptying a cell is the work of loesche().
    if (!imRaster(zeile, spalte) || !kopplung)
        return;
    store::Context::Action action(*schule_->context(), QStringLiteral("Kopplung eintragen"));
    // An occupied cell keeps its record, but a fixing made for the previous coupling is lifted.
    if (Kombi* k = kombiAn(zeile, spalte)) {
        k->setKopplung(kopplung);
        k->setFixiert(false);
    } else {
        neuesKombi(zeile, spalte, kopplung, false);
    }
    lies();
}

void Kombiraster::verschiebe(int vonZeile, int vonSpalte, int nachZeile, int nachSpalte)
{
    Kombi* quelle = kombiAn(vonZeile, vonSpalte);
    if (!quelle || quelle->fixiert() || !imRaster(nachZeile, nachSpalte) ||
        (vonZeile == nachZeile && vonSpalte == nachSpalte))
        return;
    store::Context::Action action(*schule_->context(), QStringLiteral("Kopplung verschieben"));
    // The target's record has to go before the source takes its place, or two records would claim
    // one cell.
    if (Kombi* ziel = kombiAn(nachZeile, nachSpalte))
        schule_->context()->remove(ziel);
    quelle->setZeile(nachZeile);
    quelle->setSpalte(nachSpalte);
    lies();
}

void Kombiraster::schalteFixierung(int zeile, int spalte)
{
    Kombi* k = kombiAn(zeile, spalte);
    // The cell is checked as well, so a record without a coupling or outside the grid is not
    // switched.
    if (!k || !zelle(zeile, spalte).kopplung)
        return;
    store::Context::Action action(*schule_->context(), QStringLiteral("Fixierung ändern"));
    k->setFixiert(!k->fixiert());
    lies();
}

void Kombiraster::loesche(int zeile, int spalte)
{
    Kombi* k = kombiAn(zeile, spalte);
    if (!k)
        return;
    store::Context::Action action(*schule_->context(), QStringLiteral("Kopplung löschen"));
    schule_->context()->remove(k);
    lies();
}

void Kombiraster::fuelleSpalte(int spalte, Klasse* klasse)
{
    if (!klasse || spalte < 0 || spalte >= spalten_)
        return;
    store::Context::Action action(*schule_->context(),
                                  QStringLiteral("Kopplungen für Klasse %1 eintragen").arg(klasse->kuerzel()));
    // Row 0 takes the first coupling, row 1 the second, and so on. Three couplings in five rows
    // fill rows 0 to 2 and leave rows 3 and 4 as they were; couplings beyond the last row are
    // dropped. A record already there keeps its fixing.
    const std::vector<Kopplung*> kopplungen = nachNr(klasse->alleKopplungen());
    for (int zeile = 0; zeile < zeilen_ && zeile < static_cast<int>(kopplungen.size()); ++zeile) {
        Kopplung* kopplung = kopplungen[static_cast<std::size_t>(zeile)];
        if (Kombi* k = kombiAn(zeile, spalte))
            k->setKopplung(kopplung);
        else
            neuesKombi(zeile, spalte, kopplung, false);
    }
    lies();
}

void Kombiraster::fixiereSpalte(int spalte, bool fixiert)
{
    store::Context::Action action(*schule_->context(), QStringLiteral("Fixierungen ändern"));
    // Cells without a coupling are passed over, so an empty cell does not become fixed.
    for (int zeile = 0; zeile < zeilen_; ++zeile)
        if (Kombi* k = kombiAn(zeile, spalte); k && k->kopplung())
            k->setFixiert(fixiert);
    lies();
}

void Kombiraster::loescheSpalte(int spalte)
{
    store::Context::Action action(*schule_->context(), QStringLiteral("Kopplungen löschen"));
    for (int zeile = 0; zeile < zeilen_; ++zeile)
        if (Kombi* k = kombiAn(zeile, spalte))
            schule_->context()->remove(k);
    lies();
}

// Works on the given school alone and touches neither cells nor Kombi records. One action around
// the loop makes all the lessons a single undo step.
void Kombiraster::setzeKurse(Schule* schule, const std::vector<Kurs*>& kurse, int tag, int stunde)
{
    store::Context::Action action(*schule->context(), QStringLiteral("Kurse setzen"));
    for (Kurs* kurs : kurse)
        kurs->neueSetzungAnTag(tag, stunde, false);
}

void Kombiraster::zeigeVersuch(const std::vector<Kopplung*>& anordnung)
{
    // The arrangement must hold one entry per cell, row by row; one made for a grid with another
    // number of cells is ignored.
    if (anordnung.size() != zellen_.size())
        return;
    for (std::size_t i = 0; i < zellen_.size(); ++i)
        zellen_[i].kopplung = anordnung[i];
}

void Kombiraster::schreibeLoesung(const std::vector<Kopplung*>& anordnung)
{
    if (anordnung.size() != zellen_.size())
        return;
    store::Context::Action action(*schule_->context(), QStringLiteral("Kopplungsparallelisierung lösen"));
    // The fixings are read from the cells because their records are removed next. zeigeVersuch()
    // leaves them alone, so an arrangement shown before does not disturb them.
    const std::vector<Zelle> vorher = zellen_;
    // Walks a copy, since the loop removes records. Those outside the grid go too.
    for (Kombi* k : schule_->kombis().toVector())
        schule_->context()->remove(k);
    for (int zeile = 0; zeile < zeilen_; ++zeile)
        for (int spalte = 0; spalte < spalten_; ++spalte) {
            const auto i = static_cast<std::size_t>(zeile * spalten_ + spalte);
            // A null entry gets no record, so lies() leaves that cell empty and unfixed.
            if (anordnung[i])
                neuesKombi(zeile, spalte, anordnung[i], vorher[i].fixiert);
        }
    lies();
}
