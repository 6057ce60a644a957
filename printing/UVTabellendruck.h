#pragma once

#include "Druck.h"
#include "ModelFwd.h"

#include <QColor>
#include <QString>

#include <memory>
#include <vector>

// The options of the distribution-table print.
struct UVTabellenoptionen {
    bool koStattLeFa = false; // a coupled course shows its coupling
    bool koFett = false;
    bool mitFarbe = false;
    bool mitDatum = false;
    bool mitSeite = false;
    QString bemerkung;

};

// The chosen distribution tables as grids: classes by subjects (subject-oriented) or teachers by
// classes, each cell a line per course with its value and the shown teacher, the subject or the
// coupling. A table wider or longer than a page is tiled across and down; every page repeats the
// title, the column heads and its rows' labels.
class UVTabellendruck : public Druck {
public:
    // A row or column head: the abbreviation and, where printed, the remaining load.
    struct Kopf {
        QString kuerzel;
        QString rest;
    };
    // One course line of a cell: the table's line (rows stacked from 0) and its column.
    struct Eintrag {
        int zeile = 0;
        int spalte = 0;
        QString name;
        QString wert;
        bool fett = false;
        bool kursiv = false; // shown before in this table
        QColor farbe;
    };
    struct Tabelle {
        QString titel;
        bool spaltenMitRest = false;
        std::vector<Kopf> spalten;
        // The head of each of the table's lines, a row repeated on each of its lines.
        std::vector<Kopf> zeilen;
        std::vector<Eintrag> eintraege;
        double linksBreite = 0;
        double zellenBreite = 0;
    };
    // The part of a table a page shows.
    struct Seite {
        int tabelle = 0;
        int neben = 0;       // strip of columns
        int unter = 0;       // strip of lines
        int spaltenProSeite = 1;
        int zeilenProStreifen = 1;
        bool operator==(const Seite&) const = default;
    };

    // The snapshot, taken on the GUI thread: the tables sorted by number.
    static std::unique_ptr<UVTabellendruck> erstelle(std::vector<UV*> tabellen, const UVTabellenoptionen& optionen,
                                                   Druckgrundlage grundlage);

    UVTabellendruck(Druckgrundlage grundlage, UVTabellenoptionen optionen, double zahlBreite, std::vector<Tabelle> tabellen);

    const std::vector<Seite>& seitenplan() const { return seitenplan_; }
    const std::vector<Tabelle>& tabellen() const { return tabellen_; }

protected:
    double breiteFuer(double verfuegbar) override;
    int planeSeiten(const Seitenmass& mass) override;
    void zeichneSeite(Druckmaler& maler, int seite) const override;

private:
    void kopfZelle(Druckmaler& maler, const Kopf& kopf, double x, double y, double breite) const;
    void wertStrich(Druckmaler& maler, double x, double y) const;

    // A table's row heads and one column as the page has them: where together they are wider than
    // the page, they narrow to it, their texts cut.
    struct Breiten {
        double links = 0;
        double zelle = 0;
    };

    UVTabellenoptionen optionen_;
    double zahlBreite_;
    std::vector<Tabelle> tabellen_;
    std::vector<Breiten> breiten_; // by table
    std::vector<Seite> seitenplan_;
};
