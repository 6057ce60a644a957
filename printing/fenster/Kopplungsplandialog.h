#pragma once

#include "Druckdialog.h"

// The coupling plans of teachers (element kind 1) or classes (2), every element of the kind to
// start with.
class Kopplungsplandialog : public Druckdialog {
    Q_OBJECT
public:
    Kopplungsplandialog(Schule* schule, int art, Druckoptionen optionen, QWidget* parent = nullptr);

    std::unique_ptr<Druck> erstelleDruck() override;

private:
    int art_;
};
