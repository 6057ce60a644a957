#pragma once

#include "Blatt.h"

#include <QDialog>

// Shows any sheet of the plan edits over its window, modal for the whole program, and ends with
// the code of the pressed button. Escape means "Abbrechen" where the sheet has it, else the default button: a
// question is never answered by a key with the action the planner did not choose.
class Blattdialog : public QDialog {
    Q_OBJECT
public:
    Blattdialog(const Blatt& blatt, QWidget* fenster);

    // The code Escape and closing give.
    static int fluchtcode(const Blatt& blatt);
    // What the window title says the sheet is about.
    static QString titel(const Blatt& blatt);

    void reject() override;

private:
    int flucht_;
};

// The questions of the edits of one window, asked there.
class Fensterfrage : public Rueckfrage {
public:
    explicit Fensterfrage(QWidget* fenster) : fenster_(fenster) {}
    int frage(const Blatt& blatt) override;

private:
    QWidget* fenster_;
};
