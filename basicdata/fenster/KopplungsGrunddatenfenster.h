#pragma once

#include "Grunddatenfenster.h"

// The basic-data window of a coupling: its info and, to read, the courses it runs in parallel.
// It prints nothing.
class KopplungsGrunddatenfenster : public Grunddatenfenster {
    Q_OBJECT
public:
    explicit KopplungsGrunddatenfenster(Kopplung* kopplung, QWidget* parent = nullptr);

private:
    void aktualisiereInhalt(const store::ChangeSet& aenderungen) override;

    QListWidget* kurse_ = nullptr;
};
