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

class Textmass;

// The options of the coupling plans of teachers (element kind 1) and classes (2).
struct Kopplungsplanoptionen : Zellkopfoptionen {
    bool mitKoBez = false;
    bool mitInfo = false;
    bool mitTeam = false; // classes only
    bool allePlaene = false;
    QDate abDatum;

};

// Week plans that spell out each lesson: the coupling, one line per class of a teacher's lesson
// or per parallel lesson of a class (with its team), subject and room, and the course's info.
// Every period row is as tall as its fullest cell; a plan too large for a page is cut into
// groups of days and runs of periods, each page showing one element, and a row taller than a page
// fills the rest of its page and goes on over the next ones.
class Kopplungsplandruck : public Druck {
public:
    struct Plan {
        QString titel;
        std::vector<int> zeilen;         // lines of each period row, from the first period; at least 1
        std::vector<Druckzelle> zellen; // by Planbereich::index
    };
    struct Seite {
        int plan = 0;
        int vonTag = 1;
        int bisTag = 1;
        int vonStunde = 1;
        int bisStunde = 1;
        // Of a row taller than a page, its lines on this one: of row `vonStunde` those from
        // `vonLinie` on, of row `bisStunde` those up to, not including, `bisLinie` (0: to its end).
        int vonLinie = 0;
        int bisLinie = 0;
        bool operator==(const Seite&) const = default;
    };

    // `mass` and `fettMass` measure the print font plain and bold: a course's info is broken into
    // lines of its cell.
    static std::unique_ptr<Kopplungsplandruck> erstelle(int art, std::vector<Planelement*> elemente,
                                                        const Planbereich& bereich,
                                                        const Kopplungsplanoptionen& optionen, Druckgrundlage grundlage,
                                                        const Textmass& mass, const Textmass& fettMass);

    Kopplungsplandruck(Druckgrundlage grundlage, Druckkopf kopf, int art, Planbereich bereich, QString bemerkung,
                       std::vector<Plan> plaene);

    const std::vector<Plan>& plaene() const { return plaene_; }
    const std::vector<Seite>& seitenplan() const { return seitenplan_; }
    // A day's column as the snapshot lays it out; a page narrower than the period labels and one
    // day narrows both to it, their texts cut.
    double stundenBreite() const;

protected:
    double breiteFuer(double verfuegbar) override;
    int planeSeiten(const Seitenmass& mass) override;
    void zeichneSeite(Druckmaler& maler, int seite) const override;

private:
    double zeitBreite() const { return grundlage().zeitBreite + 5; }
    int zeilenDerStunde(const Plan& plan, int stunde) const;
    // The label of a period, in brackets where its row goes on from the page before.
    QString zeitText(int stunde, bool weiter) const;

    int art_;
    Planbereich bereich_;
    QString bemerkung_;
    std::vector<Plan> plaene_;
    std::vector<Seite> seitenplan_;
    // The period labels' and a day's column as the last planned page has them.
    double zeit_ = 0;
    double spalte_ = 0;
};
