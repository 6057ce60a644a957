#pragma once

#include "Druckdialog.h"

// The coupling-combination grid as the combination window keeps it; always printable.
class Kombidialog : public Druckdialog {
    Q_OBJECT
public:
    explicit Kombidialog(Schule* schule, Druckoptionen optionen, QWidget* parent = nullptr);

    std::unique_ptr<Druck> erstelleDruck() override;
    bool druckbar() const override { return true; }

};
