#pragma once

#include "Druckdialog.h"

// The grid overview of teachers (element kind 1), classes (2) or rooms (5): every element of the
// kind to start with.
class Uebersichtsdialog : public Druckdialog {
    Q_OBJECT
public:
    Uebersichtsdialog(Schule* schule, int art, Druckoptionen optionen, QWidget* parent = nullptr);

    std::unique_ptr<Druck> erstelleDruck() override;

private:
    int art_;
};
