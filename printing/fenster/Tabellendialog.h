#pragma once

#include "Druckdialog.h"

// The distribution tables: all of the school's from the print menu, the one of a table window.
class Tabellendialog : public Druckdialog {
    Q_OBJECT
public:
    Tabellendialog(Schule* schule, Element* tabelle, QWidget* parent = nullptr);

    std::unique_ptr<Druck> erstelleDruck() override;
};
