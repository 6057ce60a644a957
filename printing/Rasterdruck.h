#pragma once

#include "Druck.h"
#include "Planbereich.h"
#include "Zellzeichner.h"

#include <QString>

#include <vector>

// The grid overviews: one narrow column per element beside a column of day blocks (a row per
// period), spread over pages side by side for the columns and below one another for the days.
// The overviews of one kind and the combined overview build their columns differently and
// print alike.
class Rasterdruck : public Druck {
public:
    struct Spalte {
        QString kuerzel;
        std::vector<Druckzelle> zellen; // by Planbereich::index
    };
    struct Aufbau {
        Planbereich bereich;
        double stundenBreite = 0;
        double stundenHoehe = 0;
        QString bemerkung;
        std::vector<Spalte> spalten;
    };
    // The columns `ersteSpalte` up to, not including, `endeSpalte` with the rows from period
    // `vonStunde` of day `vonTag` to period `bisStunde` of day `bisTag`, day after day: a day taller
    // than the page goes on on the next one.
    struct Seite {
        int ersteSpalte = 0;
        int endeSpalte = 0;
        int vonTag = 1;
        int bisTag = 1;
        int vonStunde = 1;
        int bisStunde = 1;
        bool operator==(const Seite&) const = default;
    };

    Rasterdruck(Druckgrundlage grundlage, Druckkopf kopf, Aufbau aufbau);

    const std::vector<Seite>& seitenplan() const { return seitenplan_; }
    const Aufbau& aufbau() const { return aufbau_; }

protected:
    double breiteFuer(double verfuegbar) override;
    int planeSeiten(const Seitenmass& mass) override;
    void zeichneSeite(Druckmaler& maler, int seite) const override;

private:
    // A row of a page: its day and period and its top.
    struct Zeile {
        int tag;
        int stunde;
        double y;
    };
    std::vector<Zeile> zeilen(const Seite& seite, double oben) const;
    // The day and period labels and one column as the page has them: where together they are
    // wider than the page, they narrow to it, their texts cut.
    struct Breiten {
        double tag = 0;
        double zeit = 0;
        double spalte = 0;
    };
    Breiten voll() const;

    Aufbau aufbau_;
    Breiten breiten_;
    std::vector<Seite> seitenplan_;
};
