#pragma once

#include "Druck.h"
#include "ModelFwd.h"
#include "Spaltenlage.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class Textmass;

// The options of the remaining-hours print.
struct Reststundenoptionen {
    bool mitDatum = false;

};

// The chosen teachers (kind 1), classes (2) or subjects (3) in one table: target, actual and
// remaining load and the lessons not counted or not to be placed, closed on the last page by the
// sums over every listed element. The sums always have their line: when the last page is full they
// go to a page of their own. Columns that do not fit the page's width go below, onto further lines
// of each row, the heads laid out alike.
class Reststundendruck : public Druck {
public:
    struct Spalte {
        QString kopf;
        double breite = 0;
        bool rechts = false;
    };
    // The elements a page holds (indexes into the rows, `bis` included) and whether it closes the
    // table with the sums.
    struct Seite {
        int von = 0;
        int bis = -1;
        bool mitSummen = false;
        bool operator==(const Seite&) const = default;
    };

    static std::unique_ptr<Reststundendruck> erstelle(int art, std::vector<Element*> elemente,
                                                      const Reststundenoptionen& optionen, Druckgrundlage grundlage,
                                                      const Textmass& mass);

    Reststundendruck(Druckgrundlage grundlage, Reststundenoptionen optionen, std::vector<Spalte> spalten,
                     std::vector<QStringList> zeilen, QStringList summen);

    const std::vector<Seite>& seitenplan() const { return seitenplan_; }
    const std::vector<Spalte>& spalten() const { return spalten_; }
    const std::vector<QStringList>& zeilen() const { return zeilen_; }
    const QStringList& summen() const { return summen_; }

protected:
    double breiteFuer(double verfuegbar) override;
    int planeSeiten(const Seitenmass& mass) override;
    void zeichneSeite(Druckmaler& maler, int seite) const override;

private:
    std::vector<double> breiten() const;
    void zeichneZeile(Druckmaler& maler, const QStringList& texte, double y) const;

    std::vector<Spalte> spalten_;
    std::vector<QStringList> zeilen_;
    QStringList summen_;
    std::vector<Seite> seitenplan_;
    Spaltenlage lage_;
};
