#pragma once

#include "Druck.h"
#include "ModelFwd.h"
#include "Planbereich.h"
#include "Zellkopfoptionen.h"
#include "Zellzeichner.h"

#include <QDate>
#include <QString>

#include <memory>
#include <vector>

// The options of the week plans of teachers (element kind 1), classes (2) and rooms (5). The
// partner is the first kind a cell names (teacher in class plans, class in teacher and room
// plans); the second is the room (class and teacher plans) or the teacher (room plans).
struct Wochenplanoptionen : Zellkopfoptionen {
    bool mitPartner = false;
    bool mitZweitem = false;
    bool mitFa = false;
    bool mitKo = false;
    bool koStatt = false;
    bool nebeneinander = false;
    bool eineSeite = false;
    bool allePlaene = false;
    QDate abDatum;

};

// The week plans of the chosen teachers, classes or rooms, one titled grid after another down
// the pages; a page holds as many whole plans as fit. A plan wider than the page goes on in
// groups of days, one taller than the page in runs of periods, each part under its title and day
// heads.
class Wochenplandruck : public Druck {
public:
    struct Plan {
        QString titel;
        std::vector<Druckzelle> zellen; // by Planbereich::index
    };
    // The days `vonTag` to `bisTag` and periods `vonStunde` to `bisStunde` of a plan.
    struct Stueck {
        int plan = 0;
        int vonTag = 1;
        int bisTag = 1;
        int vonStunde = 1;
        int bisStunde = 1;
        bool operator==(const Stueck&) const = default;
    };
    // The parts of a page, top down.
    using Seite = std::vector<Stueck>;
    struct Geometrie {
        double stundenBreite = 0;
        double stundenHoehe = 0;
        int zeilenProPlan = 1; // the grid's lines: period rows and the day-label row
        double zeitBreite = 0;
    };

    // The snapshot of the elements (sorted by number; only those changed since the date unless all
    // plans are asked for), taken on the GUI thread.
    static std::unique_ptr<Wochenplandruck> erstelle(int art, std::vector<Planelement*> elemente,
                                                     const Planbereich& bereich, const Wochenplanoptionen& optionen,
                                                     Druckgrundlage grundlage);
    // The grid's measures for the options, from the widths of the snapshot.
    static Geometrie geometrie(int art, const Wochenplanoptionen& optionen, const Druckgrundlage& g, int stunden);

    const std::vector<Plan>& plaene() const { return plaene_; }
    const std::vector<Seite>& seitenplan() const { return seitenplan_; }
    // The grid's measures as the last planned page has them: a day column wider than the page
    // narrows to it, its texts cut.
    const Geometrie& masse() const { return geometrie_; }

    Wochenplandruck(Druckgrundlage grundlage, Druckkopf kopf, int art, Planbereich bereich, Wochenplanoptionen optionen,
                    std::vector<Plan> plaene);

protected:
    double breiteFuer(double verfuegbar) override;
    int planeSeiten(const Seitenmass& mass) override;
    void zeichneSeite(Druckmaler& maler, int seite) const override;

private:
    // The groups of days, first and last, that fit `breite` beside the period labels.
    std::vector<std::pair<int, int>> tagesgruppen(double breite) const;
    // Draws the part from `t` down; answers the top of what follows.
    double zeichneStueck(Druckmaler& maler, const Stueck& stueck, double t) const;

    int art_;
    Planbereich bereich_;
    Wochenplanoptionen optionen_;
    std::vector<Plan> plaene_;
    Geometrie voll_;
    Geometrie geometrie_;
    std::vector<Seite> seitenplan_;
};
