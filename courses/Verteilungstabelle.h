#pragma once

#include "ModelFwd.h"

#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

namespace store {
class ChangeSet;
}

// The grid of one distribution table, without its window. The subject-class table has a group of
// rows per class and a column per subject; the teacher-class table a group of rows per teacher
// and a column per class. A row group is as high as its element's fullest cell (at least one row
// while there are columns); the cell of a row element and a column element lists that pair's
// courses one per row. A course shown in several cells is upright in the first in fill order
// (row elements by nr, then columns, then rows) and italic in the others. The courses are indexed
// per pair, so that a change of one course redraws only its own cells.
class Verteilungstabelle {
public:
    struct Zelle {
        Kurs* kurs = nullptr;
        bool italic = false;
    };
    using Position = std::pair<int, int>; // row, column

    // What a change of the model makes the window redraw.
    struct Aenderung {
        bool neuerAufbau = false; // lay out and fill the whole table again
        std::vector<Position> zellen;
        std::vector<int> zeilenKoepfe;  // rows whose heading shows a changed element
        std::vector<int> spaltenKoepfe; // columns likewise
        bool leer() const { return !neuerAufbau && zellen.empty() && zeilenKoepfe.empty() && spaltenKoepfe.empty(); }
    };

    explicit Verteilungstabelle(UV& uv);

    bool fachorientiert() const { return fachorientiert_; }

    // Reads the table's elements, lays the rows out anew (extra rows are dropped) and fills.
    void baueAuf();
    // One more row for the row element of that row (kept until the next layout); fills again.
    void zeileHinzufuegen(int zeile);

    const std::vector<int>& zeilenZahlen() const { return zeilenZahlen_; }
    int zeilenSumme() const { return static_cast<int>(zeilenIndex_.size()); }
    int spalten() const { return static_cast<int>(spaltenElemente_.size()); }

    const Zelle& zelle(int zeile, int spalte) const;
    // The row element heading a row and the column element heading a column.
    Element* zeilenElement(int zeile) const;
    Element* spaltenElement(int spalte) const;
    std::vector<Position> zellenVon(const Kurs* kurs) const;
    // Every course shown, each once.
    std::vector<Kurs*> kurse() const;

    // Empties the cells of courses about to be deleted; the cells to redraw.
    std::vector<Position> lasseLos(const std::vector<Kurs*>& kurse);

    // Brings the grid up to date after a change and says what to redraw; only the cells of the
    // courses the change touched are rewritten.
    Aenderung aktualisiere(const store::ChangeSet& aenderungen);

private:
    using Paar = std::pair<const Element*, const Element*>;

    std::vector<Kurs*> kurseDesPaares(const Element* zeile, const Element* spalte) const;
    std::vector<Paar> paareVon(const Kurs* kurs) const;
    int elementIndex(const std::vector<Element*>& elemente, const Element* e) const;
    int ersteZeile(int zeilenElement) const;
    void fuelle();
    void schreibePaar(const Paar& paar, const std::vector<Kurs*>& kurse);
    void setzeKursiv(const std::vector<const Kurs*>& kurse);
    bool elementeUnveraendert() const;
    bool betrifftAufbau(const store::ChangeSet& aenderungen) const;

    UV& uv_;
    bool fachorientiert_;
    std::vector<Element*> zeilenElemente_;
    std::vector<Element*> spaltenElemente_;
    std::vector<int> zeilenZahlen_;
    std::vector<int> zeilenIndex_; // row → index of its row element
    std::vector<std::vector<Zelle>> zellen_;
    std::unordered_map<const Kurs*, std::vector<Position>> kursZellen_;
    // Pairs that lost a course before its deletion was announced; rewritten at the next update.
    std::set<Paar> offenePaare_;
};
