#pragma once

#include "Druck.h"
#include "Zeilenumbruch.h"
#include "Listenseite.h"
#include "Spaltenlage.h"
#include "ModelFwd.h"

#include <QColor>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <vector>

class Textmass;

// The options of the teaching-load print.
struct Deputatoptionen {
    bool mitLe = false;   // every teacher of a course, one a line
    bool mitKl = false;   // every class
    bool mitRa = false;   // every allowed room
    bool mitFarbe = false;
    bool mitZusatz = false; // factor, lessons per day, single lessons, slot-order table
    bool mitInfo = false;
    bool mitStatistik = false;
    QString bemerkung;
    // Which courses: 0 all, 1 those whose value is not 0, else those above 0 ("depNullAnzeige").
    int nullAnzeige = 0;
    // Every element starts a page: the dialog's box, taken when the print starts.
    bool eineSeite = false;

};

// The courses of chosen teachers, classes, couplings, subjects or rooms (element kinds 1 to 5),
// one block per element, or every course of the school in one list (kind 6). A block shows its
// remark, title, load line and column titles on every page it spans, and a course taller than a
// page goes on line by line under them. Columns that do not fit the page's width even at the
// smallest scale go below, onto further lines of each course.
class Deputatdruck : public Druck {
public:
    // One course: its texts as printed and the lines it takes.
    struct Reihe {
        QString wert, stunden, fach, kopplung, faktor, spt, einz, tab, statistik;
        QStringList lehrer, klassen, raeume;
        Zeilenumbruch info;
        QStringList infoZeilen; // the remark as the page's column breaks it
        bool kursiv = false;
        QColor farbe; // invalid without the colour option
        int zeilen() const;
    };
    // One element: the lines above its column titles and its courses by number. The all-courses
    // list is one block without head.
    struct Block {
        QStringList kopf;
        std::vector<Reihe> reihen;
    };
    // A block and a course in it; a page's first and last course.
    using Stelle = Listenstelle;
    using Seite = Listenseite;
    // Column widths, in points, as measured when the print starts.
    struct Spalten {
        double wert = 0, stunden = 0, le = 0, fa = 0, kl = 0, ko = 0, ra = 0, zusatz = 0, info = 0, statistik = 0;
    };

    // The snapshot, taken on the GUI thread: the elements sorted by number (kinds 1 to 5) or all
    // the school's courses (kind 6), filtered by the options' value rule.
    static std::unique_ptr<Deputatdruck> erstelle(const Schule& schule, int art, std::vector<Element*> elemente,
                                                  const Deputatoptionen& optionen, Druckgrundlage grundlage,
                                                  const Textmass& mass);
    static Spalten spalten(const Deputatoptionen& optionen, const Druckgrundlage& g, const Textmass& mass,
                           double kursInfoBreite);

    Deputatdruck(Druckgrundlage grundlage, int art, Deputatoptionen optionen, Spalten spalten, std::vector<Block> bloecke);

    const std::vector<Seite>& seitenplan() const { return seitenplan_; }
    const std::vector<Block>& bloecke() const { return bloecke_; }

protected:
    // The remark column gives way, down to 2 inches: its texts then wrap, and their course takes
    // as many lines as its remark.
    double breiteFuer(double verfuegbar) override;
    int planeSeiten(const Seitenmass& mass) override;
    void zeichneSeite(Druckmaler& maler, int seite) const override;

private:
    // Each column's left edge and the line of the layout it stands on, in the order of `breiten`.
    struct Positionen {
        double wert, stunden, le, fa, kl, ko, ra, zusatz, info, statistik;
        std::array<int, 10> zeile{};
    };
    std::vector<double> breiten() const;
    // The lines of each line of the layout a course takes (its tallest cell there), and their sum.
    std::vector<int> baender(const Reihe& r) const;
    int hoehe(const Reihe& r) const;
    bool alleKurse() const { return art_ == 6; }
    // Lines of an element's block before its courses and after them, as the pagination counts them.
    int kopfZeilen(const Block& b) const;
    void brichBemerkungen();
    Positionen positionen(double x0) const;
    double titelzeile(Druckmaler& maler, const Positionen& p, double y) const;
    double reihe(Druckmaler& maler, const Positionen& p, const Reihe& r, double y, int von, int bis) const;

    int art_;
    Deputatoptionen optionen_;
    Spalten spalten_;
    double infoGemessen_; // the remark column as measured; `spalten_` holds it as the page has it
    std::vector<Block> bloecke_;
    std::vector<Seite> seitenplan_;
    Spaltenlage lage_;
};
