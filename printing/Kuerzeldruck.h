#pragma once

#include "Druck.h"
#include "ModelFwd.h"

#include <QString>

#include <array>
#include <memory>
#include <vector>

class Textmass;

// The groups of the abbreviation list: teachers, classes, couplings, subjects, rooms,
// distribution tables, in print order.
struct Kuerzeloptionen {
    static constexpr int gruppen = 6;
    std::array<bool, gruppen> mit{};

    // The title of each group.
    static constexpr std::array<const char*, gruppen> titel = {"Lehrer", "Klassen", "Kopplungen",
                                                               "Fächer", "Räume", "UV-Tabellen"};
};

// The chosen groups' abbreviations with their info texts, in as many columns as fit, filled top
// to bottom; a group longer than the rest of a page continues on the next with its title again,
// and a title never ends a page without its first row.
class Kuerzeldruck : public Druck {
public:
    struct Gruppe {
        QString titel;
        std::vector<std::pair<QString, QString>> elemente; // abbreviation and info, by number
        double kueBreite = 0;
        double infoBreite = 0;
    };
    // A group's part on one page: its elements from `von`, `anzahl` of them, `zeilen` to a
    // column, the title on line `zeile`.
    struct Block {
        int gruppe = 0;
        int von = 0;
        int anzahl = 0;
        int zeilen = 0;
        int zeile = 3;
        bool operator==(const Block&) const = default;
    };

    static std::unique_ptr<Kuerzeldruck> erstelle(const Schule& schule, const Kuerzeloptionen& optionen,
                                                  Druckgrundlage grundlage, const Textmass& mass);

    Kuerzeldruck(Druckgrundlage grundlage, std::vector<Gruppe> gruppen);

    const std::vector<std::vector<Block>>& seitenplan() const { return seitenplan_; }

protected:
    double breiteFuer(double verfuegbar) override;
    int planeSeiten(const Seitenmass& mass) override;
    void zeichneSeite(Druckmaler& maler, int seite) const override;

private:
    std::vector<Gruppe> gruppen_;
    std::vector<std::vector<Block>> seitenplan_;
};
