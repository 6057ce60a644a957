#pragma once

#include "Druckdialog.h"

class QPushButton;

// The combined overview: a list the user assembles from teachers, rooms and classes (one may
// stand twice) and orders by dragging; it starts empty.
class Kombiuebersichtsdialog : public Druckdialog {
    Q_OBJECT
public:
    explicit Kombiuebersichtsdialog(Schule* schule, Druckoptionen optionen, QWidget* parent = nullptr);

    std::unique_ptr<Druck> erstelleDruck() override;

    // Appends the elements of a kind chosen in the chooser.
    void fuegeHinzu(int art);
    // Removes every entry of each selected element.
    void loesche();
    // Moves the rows as one block above row `ziel` and selects them there.
    void verschiebe(const std::vector<int>& zeilen, int ziel);

private:
    QPushButton* loeschen_ = nullptr;
};
