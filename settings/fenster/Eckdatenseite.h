#pragma once

#include "Einstellungsseite.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QSpinBox;

// Days per week, number format, school name, the start password and the three software-update
// settings (kept, though the program does not update itself).
class Eckdatenseite : public Einstellungsseite {
    Q_OBJECT
public:
    Eckdatenseite(Schule* schule, QWidget* parent);

    void zeige() override;

private:
    void lade() override;
    void tageGewaehlt(int tage);
    void kennwortSchalten(bool an);
    void kennwortAendern();
    void updatesLaden();
    void updatesPruefen();

    QComboBox* tage_;
    QSpinBox* teiler_;
    QSpinBox* vorkomma_;
    QSpinBox* nachkomma_;
    QLineEdit* schulName_;
    QCheckBox* mitKennwort_;
    QCheckBox* pruefen_;
    QButtonGroup* intervall_;
    QCheckBox* laden_;
};
