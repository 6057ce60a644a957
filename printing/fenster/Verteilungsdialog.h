#pragma once

#include "Druckdialog.h"

// The lesson distribution of teachers (1), classes (2), couplings (3), subjects (4) or rooms (any
// other kind): every element of the kind to begin with and after every switch of the kind.
class Verteilungsdialog : public Druckdialog {
    Q_OBJECT
public:
    Verteilungsdialog(Schule* schule, int art, Druckoptionen optionen, QWidget* parent = nullptr);

    std::unique_ptr<Druck> erstelleDruck() override;
    void waehleArt(int art) override;
    int art() const { return art_; }

private:
    int art_;
};
