#pragma once

#include <QPoint>
#include <QRect>

#include <vector>

// The arithmetic of the blocking matrix: 16 rows of periods by 7 columns of days, cell (r, c)
// showing the grid entry 7r + c, and the drag that blocks or frees a rectangle of cells.
class SperrMatrixLogik {
public:
    static constexpr int zeilen = 16;
    static constexpr int spalten = 7;
    static constexpr int zellen = zeilen * spalten;

    static int index(int zeile, int spalte) { return spalten * zeile + spalte; }
    static int zeile(int index) { return index / spalten; }
    static int spalte(int index) { return index % spalten; }

    // Cells of one size with a gap between them; `tage` columns are shown.
    struct Geometrie {
        int breite = 31;
        int hoehe = 15;
        int abstand = 2;
        int tage = spalten;

        QRect rechteck(int index) const;
        QSize groesse() const;
        // The cell under a point, or -1 in a gap or outside the cells.
        int zelleBei(const QPoint& punkt) const;
        // The nearest cell, for a drag that leaves the cells.
        int naechsteZelle(const QPoint& punkt) const;
    };

    // Mouse down on a cell (index -1 outside the cells) that shows `wert`. Only a free or blocked
    // cell begins a drag, which then writes the opposite of that cell's value.
    void druck(int index, int wert);
    // The drag reached a cell: the selection is the rectangle from the first cell to it.
    void ziehe(int index);
    // Ends the drag; returns the selected cells to write sperrWert() into, empty without a first cell.
    std::vector<int> beende();

    bool hatErsteZelle() const { return ersteZelle_ >= 0; }
    int ersteZelle() const { return ersteZelle_; }
    int sperrWert() const { return sperrWert_; }
    bool ausgewaehlt(int index) const;
    std::vector<int> auswahl() const;

    // The cells of a selection that may be written in a grid: those without a lesson.
    template <class Werte>
    static std::vector<int> ohneUnterricht(const std::vector<int>& auswahl, const Werte& werte)
    {
        std::vector<int> frei;
        for (int i : auswahl)
            if (werte(i) < 2)
                frei.push_back(i);
        return frei;
    }

private:
    int ersteZelle_ = -1;
    int letzteZelle_ = -1;
    int sperrWert_ = 0;
};
