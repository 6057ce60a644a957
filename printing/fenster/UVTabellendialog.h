#pragma once

#include "Druckdialog.h"

// The distribution tables: all of the school's from the print menu, the one of a table window.
class UVTabellendialog : public Druckdialog {
    Q_OBJECT
public:
    UVTabellendialog(Schule* schule, Element* tabelle, Druckoptionen optionen, QWidget* parent = nullptr);

    std::unique_ptr<Druck> erstelleDruck() override;

};
