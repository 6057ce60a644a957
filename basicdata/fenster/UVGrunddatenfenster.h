#pragma once

#include "Grunddatenfenster.h"
#include "UVMitglieder.h"

class QComboBox;

// The basic-data window of a teaching-distribution table: its teachers, classes and subjects,
// its orientation, and the way to its table window, which opens only with members on both axes.
class UVGrunddatenfenster : public Grunddatenfenster {
    Q_OBJECT
public:
    explicit UVGrunddatenfenster(UV* uv, QWidget* parent = nullptr);

    UV* uv() const;
    void mitgliederAendern(uvmitglieder::Achse achse);
    // Opens the table of the orientation, or says why it cannot.
    void zurTabelle();

private:
    void aktualisiereInhalt(const store::ChangeSet& aenderungen) override;

    QListWidget* listen_[3] = {nullptr, nullptr, nullptr};
    QComboBox* ausrichtung_ = nullptr;
    QPushButton* tabelle_ = nullptr;
};
