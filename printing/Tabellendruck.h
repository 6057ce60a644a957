#pragma once

#include "Druck.h"
#include "Spaltenlage.h"
#include "Zeilenumbruch.h"

#include <QString>
#include <QStringList>

#include <limits>
#include <map>
#include <memory>
#include <vector>

class Textmass;

// A table on numbered pages: the head (date and page, then document and school), a title row
// and as many rows as fit; a cell's text wraps inside its column, a row is as tall as its tallest
// cell and a word wider than its column is cut with "…". A row taller than the rest of a page goes
// on on the following ones, under the title row again. On request each group (a
// teacher, a class) begins a new page. A table wider than the page is scaled, down to three
// quarters; beyond that its columns wider than 2 inches give way, and where the page is narrower
// still, the columns that do not fit go below, onto further lines of each row and of the title
// row. The substitution overviews and the substituted-hours list print so.
class Tabellendruck : public Druck {
public:
    struct Spalte {
        QString titel;
        double breite = 0;
        bool rechts = false;      // cells right-aligned
        bool titelRechts = false; // the title too; else it stands at the column's left edge
    };
    struct Zeile {
        QStringList zellen;
        int gruppe = 0;
    };
    // Rows `von` to `bis`; of a row taller than a page the lines from `vonLinie` (of row `von`)
    // up to before `bisLinie` (of row `bis`; 0: to its end).
    struct Seite {
        int von = 0;
        int bis = 0;
        int vonLinie = 0;
        int bisLinie = 0;
    };

    // `datum` goes before "Seite n" in the head's first line, with three blanks; empty for none.
    // `mass` measures the cells that might not fit their column, for the page plan to wrap them.
    Tabellendruck(Druckgrundlage grundlage, QString datum, std::vector<Spalte> spalten, std::vector<Zeile> zeilen,
                  bool gruppeJeSeite, const Textmass& mass);

    const std::vector<Seite>& seitenplan() const { return seiten_; }
    const std::vector<Spalte>& spalten() const { return spalten_; }
    const std::vector<Zeile>& zeilen() const { return zeilen_; }
    QString kopfZeile(int seite) const;
    // The lines of row `zeile` as planned, cell by cell; one line each where all of them fit.
    std::vector<QStringList> zeilenVon(int zeile) const;

    // The widest of the title and the texts, plus 5 points.
    template <class Mass>
    static double breite(const Mass& mass, const QString& titel, const QStringList& texte)
    {
        double b = mass.breite(titel);
        for (const QString& t : texte)
            b = std::max(b, mass.breite(t));
        return b + 5;
    }

protected:
    double breiteFuer(double verfuegbar) override;
    int planeSeiten(const Seitenmass& mass) override;
    void zeichneSeite(Druckmaler& maler, int seite) const override;

private:
    struct Umbruch {
        int zeile = 0;
        int spalte = 0;
        Zeilenumbruch zelle;
    };
    // The cells' lines of a row from line `von` up to before `bis`, each column at its place;
    // answers the lines drawn.
    int zeile(Druckmaler& maler, double y, const std::vector<QStringList>& zellen, bool titel, int von = 0,
              int bis = std::numeric_limits<int>::max()) const;
    void planeZeilen();
    // The lines of each line of the layout (its tallest cell) and their sum.
    std::vector<int> baender(const std::vector<QStringList>& zellen) const;
    int hoehe(int zeile) const;

    // The cells wider than the narrowest their column can get, in row order, and the planned
    // lines of the rows taller than one line.
    std::vector<Umbruch> umbrueche_;
    std::map<int, std::vector<QStringList>> mehrzeilig_;

    QString datum_;
    std::vector<Spalte> spalten_;
    std::vector<Zeile> zeilen_;
    std::vector<double> breiten_; // the columns' widths on the page
    Spaltenlage lage_;
    bool gruppeJeSeite_;
    std::vector<Seite> seiten_;
};
