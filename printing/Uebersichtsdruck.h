#pragma once

#include "ModelFwd.h"
#include "Planbereich.h"
#include "Rasterdruck.h"
#include "Zellkopfoptionen.h"

#include <QString>

#include <memory>
#include <vector>

// The options of the grid overviews of teachers (element kind 1), classes (2) and rooms (5): the
// fields a cell shows. Each kind offers four, in this order in a cell: teacher, subject, room,
// coupling for classes; class, subject, room, coupling for teachers; teacher, class, subject,
// coupling for rooms.
struct Uebersichtsoptionen : Zellkopfoptionen {
    bool mitLe = false;
    bool mitKl = false;
    bool mitFa = false;
    bool mitRa = false;
    bool mitKo = false;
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
