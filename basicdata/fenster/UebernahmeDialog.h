#pragma once

#include "ModelFwd.h"

#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QPushButton;

// The sheet that starts copying the courses of another class: the source class (its button asks
// for another one), how coupled courses are treated and whether the source's home room becomes
// the target's. Ends with 1 OK, 0 cancel, 3 choose another source class. The two choices are the
// preferences `uebernahmeArt` and `uebernahmeRaumErsetzen`, kept as soon as they are made.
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
