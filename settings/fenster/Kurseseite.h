#pragma once

#include "Einstellungsseite.h"

#include <array>

class Elementliste;
class QCheckBox;
class QComboBox;
class QPushButton;
class Sperrungsmatrix;

// The course defaults of new courses and copying them into chosen courses of the list, which is
// sorted and filtered by one element kind.
class Kurseseite : public Einstellungsseite {
    Q_OBJECT
public:
    Kurseseite(Schule* schule, QWidget* parent);

    void zeige() override;

private:
    void lade() override;
    void filterWaehlen();
    void knopfPruefen();
    void kopieren();
    void farbeWaehlen();
    std::vector<store::Record*> kurse() const;

    QComboBox* sortierung_;
    QCheckBox* filter_;
    QPushButton* filterKnopf_;
    Elementliste* liste_;
    Sperrungsmatrix* vorlage_;
    // In the order of Kursfelder.
    std::array<QCheckBox*, 9> checks_{};
    QPushButton* farbe_;
    QPushButton* kopieren_;
    // The filter keeps the kind it was chosen by until another element is chosen.
    store::Record* element_ = nullptr;
    bool ohneElement_ = false;
    int filterArt_ = 1;
};
