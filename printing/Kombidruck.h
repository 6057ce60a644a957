#pragma once

#include "Druck.h"
#include "Spaltenlage.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

// The options of the coupling-combination print.
struct Kombioptionen {
    bool mitLe = false; // a line per course with its shown teacher
    bool mitFa = false; // with its subject
    bool mitKonfl = false;
    bool mitDatum = false;
    bool mitSeite = false;

};

// The coupling-combination grid: per row its number, its count of teacher conflicts and a cell per
// column with the coupling (and, as chosen, a line per course), then the list of the conflicts row
// by row. A row taller than a page goes on over the next pages, line by line. Without any
// combination the one page says so.
class Kombidruck : public Druck {
public:
    struct Zelle {
        QString kopplung; // empty: no coupling in the cell
        QStringList kurse;
    };
    // What the print shows, taken from the grid when the print starts.
    struct Raster {
        bool leer = true; // no combination recorded at all
        int zeilen = 0;
        int spalten = 0;
        std::vector<Zelle> zellen; // row by row
        std::vector<QStringList> konflikte; // per row, "AB[K1 K2]"
    };
    // The grid rows and the rows with conflicts (indexes among those rows) a page shows; of a row
    // taller than a page its lines on this one: of the first row those from `vonLinie` on, of the
    // last those up to, not including, `bisLinie` (0: to its end).
    struct Seite {
        int vonZeile = 0, bisZeile = -1;
        int vonKonflikt = 0, bisKonflikt = -1;
        int vonLinie = 0, bisLinie = 0;
        int vonKonfliktLinie = 0, bisKonfliktLinie = 0;
        bool operator==(const Seite&) const = default;
    };
    struct Masse {
        double zellenBreite = 0;
        int zeilenProZelle = 1;
        double nummer = 0; // "55"
        double einzug = 0; // "Zeile 40:   "
    };

    // The course line of a cell: teacher and subject as chosen, "-" where the course shows neither.
    static QString kurszeile(const QString& lehrer, const QString& fach, const Kombioptionen& optionen);

    Kombidruck(Druckgrundlage grundlage, Kombioptionen optionen, Masse masse, Raster raster);

    const std::vector<Seite>& seitenplan() const { return seitenplan_; }

protected:
    double breiteFuer(double verfuegbar) override;
    int planeSeiten(const Seitenmass& mass) override;
    void zeichneSeite(Druckmaler& maler, int seite) const override;

private:
    // The row's number and conflict count, then a column per cell; the cells that do not fit the
    // page's width go below, onto further bands of the row.
    std::vector<double> breiten() const;
    int zeilenHoehe() const { return masse_.zeilenProZelle * lage_.zeilen(); }
    // The rows with conflicts, in order.
    std::vector<int> konfliktZeilen() const;
    double zeichneRaster(Druckmaler& maler, const Seite& s) const;
    // Lines `von` up to, not including, `bis` of grid row `r`, the first at `y`.
    void zeichneZeile(Druckmaler& maler, int r, double y, int von, int bis) const;
    void zeichneKonflikte(Druckmaler& maler, const Seite& s, double y) const;

    Kombioptionen optionen_;
    Masse masse_;
    Raster raster_;
    std::vector<Seite> seitenplan_;
    Spaltenlage lage_;
};
