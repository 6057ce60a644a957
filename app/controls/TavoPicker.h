#pragma once

#include <QDateEdit>

// The program's date picker: every step (arrow keys and the wheel one at a time, Page Up or Down
// and Ctrl with the wheel ten at a time) rolls over into the next or previous month or year
// instead of wrapping round within the month or year, and stops at the picker's limits. Dates
// typed in stay as typed.
class TavoPicker : public QDateEdit {
    Q_OBJECT
public:
    explicit TavoPicker(QWidget* parent = nullptr);

    void stepBy(int schritte) override;

public slots:
    // Shows today and sends the picker's action.
    void heuteAction();
};
