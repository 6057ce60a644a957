#pragma once

#include "Druckdialog.h"

class QCheckBox;

// The teaching loads of teachers, classes, couplings, subjects or rooms (element kinds 1 to 5),
// or of all courses (6): the kind is switched here, and a new kind lists all its elements.
class Deputatdialog : public Druckdialog {
    Q_OBJECT
public:
    // With an element: that element alone and its kind; else all elements of the kind.
    Deputatdialog(Schule* schule, int art, Element* element, Druckoptionen optionen, QWidget* parent = nullptr);

    std::unique_ptr<Druck> erstelleDruck() override;
    bool druckbar() const override;

    int art() const { return art_; }
    void waehleArt(int art) override;
    QCheckBox* eineSeiteFeld() const { return eineSeite_; }

private:
    void zeigeArt();

    int art_;
    QCheckBox* eineSeite_ = nullptr;
};
