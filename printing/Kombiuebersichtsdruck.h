#pragma once

#include "ModelFwd.h"
#include "Planbereich.h"
#include "Rasterdruck.h"
#include "Zellkopfoptionen.h"

#include <QString>

#include <memory>
#include <vector>

struct Kombiuebersichtsoptionen : Zellkopfoptionen {
    bool untereinander = false;

};

// The combined overview: teachers, classes and rooms mixed, in the user's order (an element may
// stand twice), each column naming what its kind needs: a teacher's class (or coupling), subject
// and room; a class's teacher, subject and room, or its coupling alone; a room's teacher, class
// (or coupling) and subject.
class Kombiuebersichtsdruck {
public:
    static std::unique_ptr<Rasterdruck> erstelle(const std::vector<Planelement*>& elemente, const Planbereich& bereich,
                                                 const Kombiuebersichtsoptionen& optionen, Druckgrundlage grundlage);
};
