#pragma once

#include "Druckdialog.h"

// The subject (element kind 4) or class (2) conference lists: all subjects or classes to begin with.
class Konferenzdialog : public Druckdialog {
    Q_OBJECT
public:
    Konferenzdialog(Schule* schule, int art, Druckoptionen optionen, QWidget* parent = nullptr);

    std::unique_ptr<Druck> erstelleDruck() override;

private:
    int art_;
};
