#pragma once

#include "Druckdialog.h"

// The list of every teacher's substituted hours, with or without the date of printing.
class Vertretungsstundendialog : public Druckdialog {
    Q_OBJECT
public:
    explicit Vertretungsstundendialog(Schule* schule, Druckoptionen optionen, QWidget* parent = nullptr);

    std::unique_ptr<Druck> erstelleDruck() override;
    bool druckbar() const override { return true; }

};
