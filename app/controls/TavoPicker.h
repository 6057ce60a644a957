#pragma once

#include <QDateEdit>

// The program's date picker: its day and month steppers roll over into the next or previous
// month or year instead of wrapping round within the month or year. Dates typed in stay as typed.
class TavoPicker : public QDateEdit {
    Q_OBJECT
public:
    explicit TavoPicker(QWidget* parent = nullptr);

    void stepBy(int schritte) override;

public slots:
    // Shows today and sends the picker's action.
    void heuteAction();
};
