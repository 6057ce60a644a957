#pragma once

#include "Druckdialog.h"

// The remaining hours of teachers (kind code 1), classes (2) or subjects (any other code): all of
// the kind to begin with, the kind switched here.
class Reststundendialog : public Druckdialog {
    Q_OBJECT
public:
    Reststundendialog(Schule* schule, int art, Druckoptionen optionen, QWidget* parent = nullptr);

    std::unique_ptr<Druck> erstelleDruck() override;
    void waehleArt(int art) override;
    // 1 teachers, 2 classes, 3 subjects.
    int art() const { return art_; }

private:
    int art_;
};
