#pragma once

#include "ModelFwd.h"

#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QPushButton;

// The sheet that starts copying the courses of another class: the source class (its button asks
// for another one), how coupled courses are treated and whether the source's home room becomes
// the target's. Ends with 1 OK, 0 cancel, 3 choose another source class. It starts from the
// preferences `uebernahmeArt` and `uebernahmeRaumErsetzen` and keeps the choice there on OK.
class UebernahmeDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int andereKlasse = 3;

    UebernahmeDialog(Klasse* ziel, Klasse* quelle, QWidget* parent = nullptr);

    int art() const;
    bool raumErsetzen() const;
    QPushButton* okKnopf() const { return ok_; }

private:
    QButtonGroup* arten_ = nullptr;
    QCheckBox* raum_ = nullptr;
    QPushButton* ok_ = nullptr;
};
