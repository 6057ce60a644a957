#pragma once

#include "Druckdialog.h"

// The placed lessons of the chosen subjects, all subjects to begin with, in the chosen order.
class Fachuebersichtsdialog : public Druckdialog {
    Q_OBJECT
public:
    explicit Fachuebersichtsdialog(Schule* schule, Druckoptionen optionen, QWidget* parent = nullptr);

    std::unique_ptr<Druck> erstelleDruck() override;

};
