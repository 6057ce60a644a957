#pragma once

#include <QDialog>

class TavoPicker;

// The statistics period of the course lists: two date pickers that write the preferences
// "depStatistikVon" and "depStatistikBis" as soon as a date changes, and OK, which ends the sheet
// with 1. There is no cancel: the period holds as it was set.
class StatistikVonBisController : public QDialog {
    Q_OBJECT
public:
    explicit StatistikVonBisController(QWidget* parent = nullptr);

    TavoPicker* vonPicker() const { return von_; }
    TavoPicker* bisPicker() const { return bis_; }

private:
    TavoPicker* von_;
    TavoPicker* bis_;
};
