#pragma once

#include <QSpinBox>

// A stepper of the periods of new absences. Its value is the count from 0 that the range of the
// preference "fehlZeiten" is worked out from (periods von + 1 to bis + 1); it shows and takes the
// period that value stands for, so that "Von Stunde 3 bis Stunde 5" means periods 3 to 5.
class Fehlstundenfeld : public QSpinBox {
    Q_OBJECT
public:
    Fehlstundenfeld(int wert, QWidget* parent = nullptr);

protected:
    QString textFromValue(int wert) const override;
    int valueFromText(const QString& text) const override;
    QValidator::State validate(QString& eingabe, int& stelle) const override;
};
