#pragma once

#include "Druckdialog.h"

#include <vector>

class QCheckBox;

// The abbreviation lists of the chosen element groups; printable while a group is chosen.
class Kuerzeldialog : public Druckdialog {
    Q_OBJECT
public:
    explicit Kuerzeldialog(Schule* schule, Druckoptionen optionen, QWidget* parent = nullptr);

    std::unique_ptr<Druck> erstelleDruck() override;
    bool druckbar() const override;

private:
    std::vector<QCheckBox*> gruppen_;
};
