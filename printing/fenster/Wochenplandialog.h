#pragma once

#include "Druckdialog.h"

// The week plans of teachers (element kind 1), classes (2) or rooms (5): all of the kind from the
// print menu, the one element from its plan window.
class Wochenplandialog : public Druckdialog {
    Q_OBJECT
public:
    Wochenplandialog(Schule* schule, int art, Element* start, Druckoptionen optionen, QWidget* parent = nullptr);

    std::unique_ptr<Druck> erstelleDruck() override;

private:
    int art_;
};
