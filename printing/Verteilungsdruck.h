#pragma once

#include "Druck.h"
#include "ModelFwd.h"
#include "Spaltenlage.h"

#include <QPicture>
#include <QPointF>
#include <QString>

#include <array>
#include <memory>
#include <vector>

class Textmass;

// The options of the lesson-distribution print.
struct Verteilungsoptionen {
    bool mitSperrungen = false;
    bool mitHohlstunden = false;
    bool mitDatum = false;
    bool mitKursfarbe = false;

};

// How the lessons of the version being edited spread over the week: for teachers (kind 1),
// classes (2) and rooms (5) a line per element with a picture per school day and a "Summe" line of
// the whole list; for couplings (3) and subjects (4) a block per element with a line per course,
// subjects closed by their own sum. Sums always keep their lines: on the last page, or on a new one.
// A block taller than a page goes on over the next pages, its head line repeated on each. Days
// that do not fit the page's width go below, onto further lines of each line, their heads alike.
class Verteilungsdruck : public Druck {
public:
    using Summe = std::array<int, 7 * 16>; // lessons by (day - 1) * 16 + period - 1
    struct Zeile {
        QString erstes;
        QString zweites; // course lines: the subject, the coupling or the class
        std::vector<QPicture> tage;
        QString hohl;
    };
    struct Block {
        QString kuerzel;
        std::vector<Zeile> kurse;
        bool mitSumme = false;
        Summe summe{};
    };
    // The first and last element (line or block) of a page and whether it closes with the list's
    // sum; of a block split over pages, the first course of block `von` on the page and the end
    // (exclusive) of the courses of block `bis`, whose sum then waits for a later page (-1: the
    // block's courses to the end, with its sum).
    struct Seite {
        int von = 0;
        int bis = -1;
        bool mitSumme = false;
        int abKurs = 0;
        int kurseBis = -1;
        bool operator==(const Seite&) const = default;
    };
    struct Masse {
        double kue = 0, le = 0, zweites = 0, bild = 6, hohl = 0, hohlTitel = 0;
        // The sum's digits are set this much smaller than the print font, so that each stands
        // under its period with a blank's room to the next; never under 6 points on paper, as the
        // slots are wide enough for that.
        double ziffern = 1;
        int tage = 5;
        double tagesBreite() const { return 16 * bild + 4; }
    };

    static std::unique_ptr<Verteilungsdruck> erstelle(const Schule& schule, int art, std::vector<Element*> elemente,
                                                      const Verteilungsoptionen& optionen, Druckgrundlage grundlage,
                                                      const Textmass& mass);

    // Element lines (kinds 1, 2, 5) with the list's sum, or blocks (kinds 3, 4).
    Verteilungsdruck(Druckgrundlage grundlage, int art, Verteilungsoptionen optionen, Masse masse,
                     std::vector<Zeile> zeilen, Summe summe, std::vector<Block> bloecke);

    const std::vector<Seite>& seitenplan() const { return seitenplan_; }
    // Lines a sum takes: the units, the tens where a count reaches 10, the hundreds where one reaches 100.
    static int summenZeilen(const Summe& summe);

protected:
    double breiteFuer(double verfuegbar) override;
    // The counts in the day pictures are drawn smaller than the print font.
    double kleinsteSchrift() const override { return masse_.ziffern; }
    int planeSeiten(const Seitenmass& mass) override;
    void zeichneSeite(Druckmaler& maler, int seite) const override;

private:
    bool mitBloecken() const { return art_ == 3 || art_ == 4; }
    bool mitHohlstunden() const { return optionen_.mitHohlstunden && !mitBloecken(); }
    // The name column, a column per day, the gaps' column where shown.
    std::vector<double> breiten() const;
    // Where day `tag` (from 0) or, with `masse_.tage`, the gaps' column stands: x from the left
    // text edge and the y offset of its line, each line of the row `hoehe` points high.
    QPointF ort(int tag, double hoehe) const;
    int blockZeilen(const Block& b, int abKurs = 0) const;
    void planeBloecke(int start, int zeilen);
    void kopfzeile(Druckmaler& maler, double y, const QString& titel) const;
    void zeile(Druckmaler& maler, double y, const Zeile& z, bool kurs) const;
    // The sum with `zeilen` lines for each line of the row.
    void summe(Druckmaler& maler, double y, const Summe& s, int zeilen) const;

    int art_;
    Verteilungsoptionen optionen_;
    Masse masse_;
    std::vector<Zeile> zeilen_;
    Summe summe_;
    std::vector<Block> bloecke_;
    std::vector<Seite> seitenplan_;
    Spaltenlage lage_;
};
