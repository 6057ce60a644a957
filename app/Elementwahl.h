#pragma once

#include "ModelFwd.h"

#include <QString>

#include <vector>

class QWidget;

// Lets the user choose elements of one kind (1 teachers, 2 classes, 3 couplings, 4 subjects,
// 5 rooms, any other distribution tables) in a sheet on the main window: one element, or several
// while the Ctrl key is held. Empty when nothing (or "ohne") was chosen.
class Elementwahl {
public:
    static std::vector<Element*> waehle(const Schule* schule, int art, QWidget* hauptFenster);
    static std::vector<Element*> angebot(const Schule* schule, int art);
    // The kind's name as the main window's buttons and the Elemente menu show it ("Lehrer", "Fächer" …).
    static QString name(int art);
};
