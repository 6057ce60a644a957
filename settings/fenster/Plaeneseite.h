#pragma once

#include "Einstellungsseite.h"

class QLabel;
class QSlider;

// The plan and abbreviation fonts and the width of a plan cell, with a sample cell.
class Plaeneseite : public Einstellungsseite {
    Q_OBJECT
public:
    Plaeneseite(Schule* schule, QWidget* parent);

private:
    void lade() override;
    void schriftWaehlen(bool planSchrift);

    QLabel* muster_;
    QSlider* breite_;
};
