#include "Kombisuche.h"

#include <algorithm>

namespace {
// Every 4096th candidate: often enough for the eye, rare enough not to slow the search.
constexpr std::int64_t standAbstand = 0xFFF;
} // namespace

Kombisuche::Kombisuche(Eingabe eingabe) : e_(std::move(eingabe))
{
    for (const auto& lehrer : e_.lehrer)
        for (const int l : lehrer)
            lehrerZahl_ = std::max(lehrerZahl_, l + 1);
}

bool Kombisuche::passt(int kopplung, int zeile) const
{
    if (kopplung == leer)
        return true;
    const auto& besetzt = lehrerInZeile_[static_cast<std::size_t>(zeile)];
    const auto& lehrer = e_.lehrer[static_cast<std::size_t>(kopplung)];
    return std::none_of(lehrer.begin(), lehrer.end(), [&](int l) { return besetzt[static_cast<std::size_t>(l)]; });
}

void Kombisuche::ergaenze(int spalte, int zeile)
{
    const int kopplung = platziert_[static_cast<std::size_t>(zelle(zeile, spalte))];
    if (kopplung == leer)
        return;
    for (const int l : e_.lehrer[static_cast<std::size_t>(kopplung)])
        lehrerInZeile_[static_cast<std::size_t>(zeile)][static_cast<std::size_t>(l)] = true;
}

// With column `spalte` complete, its couplings join their rows' teachers, and the fit of every
// coupling of the next column to every row is computed once.
void Kombisuche::schliesseSpalteAb(int spalte)
{
    for (int i = 0; i < e_.zeilen; ++i)
        ergaenze(spalte, i);
    for (int i = 0; i < e_.zeilen; ++i)
        for (int j = 0; j < e_.zeilen; ++j) {
            const int naechste = spalte + 1 < e_.spalten ? e_.zellen[static_cast<std::size_t>(zelle(j, spalte + 1))] : leer;
            passt_[static_cast<std::size_t>(j * e_.zeilen + i)] = passt(naechste, i);
        }
}

void Kombisuche::oeffneSpalteWieder(int spalte)
{
    for (int i = 0; i < e_.zeilen; ++i) {
        std::fill(lehrerInZeile_[static_cast<std::size_t>(i)].begin(), lehrerInZeile_[static_cast<std::size_t>(i)].end(),
                  false);
        for (int c = 0; c < spalte; ++c)
            ergaenze(c, i);
    }
    for (int i = 0; i < e_.zeilen; ++i)
        for (int j = 0; j < e_.zeilen; ++j)
            passt_[static_cast<std::size_t>(j * e_.zeilen + i)] =
                passt(e_.zellen[static_cast<std::size_t>(zelle(j, spalte))], i);
}

void Kombisuche::suche(const std::atomic<bool>& stopp, const std::function<void(std::int64_t)>& gefunden)
{
    stopp_ = &stopp;
    gefunden_ = gefunden;
    if (e_.zeilen <= 0 || e_.spalten <= 0)
        return;
    platziert_ = e_.zellen;
    benutzt_.assign(e_.zellen.size(), false);
    lehrerInZeile_.assign(static_cast<std::size_t>(e_.zeilen), std::vector<bool>(static_cast<std::size_t>(lehrerZahl_)));
    passt_.assign(static_cast<std::size_t>(e_.zeilen * e_.zeilen), true);
    loese(0, 0);
}

// Fills cell (zeile, spalte) with each candidate in turn, then the rows below, then the next
// columns from their first row.
void Kombisuche::loese(int spalte, int zeile)
{
    const auto ziel = static_cast<std::size_t>(zelle(zeile, spalte));
    int vorige = leer;
    bool erster = true;
    for (int j = 0; j < e_.zeilen && !*stopp_; ++j) {
        const auto quelle = static_cast<std::size_t>(zelle(j, spalte));
        if (e_.fixiert[ziel] ? j != zeile : (e_.fixiert[quelle] || benutzt_[quelle]))
            continue;
        const int kopplung = e_.zellen[quelle];
        // The same start coupling as the candidate just before (a run of empty cells) gives the
        // same arrangements again.
        if (!erster && kopplung == vorige)
            continue;
        erster = false;
        vorige = kopplung;
        if ((++knoten_ & standAbstand) == 0)
            zeigeStand();
        if (passt_[static_cast<std::size_t>(j * e_.zeilen + zeile)]) {
            benutzt_[quelle] = true;
            platziert_[ziel] = kopplung;
            if (zeile < e_.zeilen - 1) {
                loese(spalte, zeile + 1);
            } else {
                schliesseSpalteAb(spalte);
                if (spalte < e_.spalten - 1) {
                    loese(spalte + 1, 0);
                } else {
                    ++anzahl_;
                    loesung_ = platziert_;
                    if (gefunden_)
                        gefunden_(anzahl_);
                }
                oeffneSpalteWieder(spalte);
            }
            benutzt_[quelle] = false;
            platziert_[ziel] = e_.zellen[ziel];
        }
    }
}

// The search never waits for a reader: when the window is just reading, this showing is skipped.
void Kombisuche::zeigeStand()
{
    const std::unique_lock<std::mutex> sperre(standSperre_, std::try_to_lock);
    if (sperre.owns_lock())
        stand_ = platziert_;
}

std::vector<int> Kombisuche::stand() const
{
    const std::lock_guard<std::mutex> sperre(standSperre_);
    return stand_;
}
