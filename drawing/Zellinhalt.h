#pragma once

#include "Feldwahl.h"
#include "ModelFwd.h"
#include "Zellstil.h"

#include <QFont>
#include <QString>

#include <array>

// What the cell of a lesson shows: up to three abbreviations, picked by the five fields in the
// order teacher, subject, class, coupling, room (a fourth or fifth one takes the third place), in
// bold for coupled or shared courses as the style asks, underlined when the lesson is fixed.
class Zellinhalt {
public:
    Zellinhalt(const Setzung& setzung, const Feldwahl& felder, const Zellstil& stil);

    const std::array<QString, 3>& texte() const { return texte_; }
    bool fett() const { return fett_; }
    bool unterstrichen() const { return unterstrichen_; }
    // The given font in the cell's style.
    QFont schrift(QFont grund) const;
    // Left edge of text `i` (0 to 2) when the texts stand side by side in columns `breite` wide.
    static double spalteX(int i, double breite) { return i == 0 ? 1.0 : i * (breite + 3.0); }

private:
    void nimm(bool gewuenscht, const Element* element);

    std::array<QString, 3> texte_;
    int genommen_ = 0;
    bool fett_ = false;
    bool unterstrichen_ = false;
};
