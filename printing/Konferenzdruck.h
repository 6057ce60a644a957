#pragma once

#include "Druck.h"
#include "ModelFwd.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class Textmass;

// The options of the two conference lists.
struct Konferenzoptionen {
    bool einzeln = false;        // every subject or class on a page of its own
    bool nurEingesetzte = false; // subject list: only teachers with placed lessons in the subject
    bool mitDatum = false;
    QString bemerkung;

};

// The subject conference list (each chosen subject's teachers, each with his courses in it) or the
// class conference list (each chosen class's teachers with their courses in the class). A course
// is one entry "[value (lessons) subject class-or-coupling]", as many side by side as fit.
class Konferenzdruck : public Druck {
public:
    struct Lehrer {
        QString name;
        QStringList kurse;
    };
    struct Block {
        QString titel;
        std::vector<Lehrer> lehrer;
    };
    // The first and last block of a page. A block taller than a page goes on over the next pages,
    // its title repeated on each: then the first teacher line of block `von` on the page and the
    // end (exclusive) of the lines of block `bis` (-1: to its end).
    struct Seite {
        int von = 0;
        int bis = 0;
        int abZeile = 0;
        int zeilenBis = -1;
        bool operator==(const Seite&) const = default;
    };

    static std::unique_ptr<Konferenzdruck> erstelle(const Schule& schule, int art, std::vector<Element*> elemente,
                                                    const Konferenzoptionen& optionen, Druckgrundlage grundlage,
                                                    const Textmass& mass);

    Konferenzdruck(Druckgrundlage grundlage, Konferenzoptionen optionen, double linksBreite, double kursBreite,
                   std::vector<Block> bloecke);

    const std::vector<Seite>& seitenplan() const { return seitenplan_; }
    const std::vector<Block>& bloecke() const { return bloecke_; }
    // Entries side by side, the same for pagination and drawing.
    int kurseJeZeile() const { return kurseJeZeile_; }

protected:
    // The teachers' column gives way, down to 2 inches, so that one entry fits beside it.
    double breiteFuer(double verfuegbar) override;
    int planeSeiten(const Seitenmass& mass) override;
    void zeichneSeite(Druckmaler& maler, int seite) const override;

private:
    // The lines of a teacher's entries, at least one; the first line of teacher `lehrer` in `b`.
    int zeilenVon(const Lehrer& l) const;
    int ersteZeile(const Block& b, int lehrer) const;
    void zeichneBlock(Druckmaler& maler, double& y, const Block& b, int ab, int bis) const;

    Konferenzoptionen optionen_;
    double linksBreite_;
    double links_; // the teachers' column as the page has it
    double kursBreite_;
    double kurs_; // an entry's column as the page has it
    std::vector<Block> bloecke_;
    int kurseJeZeile_ = 1;
    std::vector<Seite> seitenplan_;
};
