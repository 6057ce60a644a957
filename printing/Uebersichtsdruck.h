#pragma once

#include "ModelFwd.h"
#include "Planbereich.h"
#include "Rasterdruck.h"
#include "Zellkopfoptionen.h"

#include <QString>

#include <array>
#include <memory>
#include <vector>

// The options of the grid overviews of teachers (element kind 1), classes (2) and rooms (5).
// `felder` are the four fields of the kind in their order in a cell: teacher, subject, room,
// coupling for classes; class, subject, room, coupling for teachers; teacher, class, subject,
// coupling for rooms.
struct Uebersichtsoptionen : Zellkopfoptionen {
    std::array<bool, 4> felder{};
    bool koStatt = false;
    bool untereinander = false;

};

// The overview of the chosen elements of one kind, sorted by number.
class Uebersichtsdruck {
public:
    static std::unique_ptr<Rasterdruck> erstelle(int art, std::vector<Planelement*> elemente, const Planbereich& bereich,
                                                 const Uebersichtsoptionen& optionen, Druckgrundlage grundlage);
    // Cell width and height for the options.
    static std::pair<double, double> zellgroesse(int art, const Uebersichtsoptionen& optionen, const Druckgrundlage& g);
};
