#pragma once

#include "Einstellungsseite.h"

class QPushButton;
class QSpinBox;

// The plan version being edited and the all-versions switch; copying one version into another
// and changing the number of versions.
class Versionenseite : public Einstellungsseite {
    Q_OBJECT
public:
    Versionenseite(Schule* schule, QWidget* parent);

    void zeige() override;

private:
    void lade() override;
    void anpassen();
    void kopieren();
    void uebernehmen();

    QSpinBox* aktuelle_;
    QSpinBox* von_;
    QSpinBox* zu_;
    QSpinBox* neu_;
    QPushButton* kopieren_;
    QPushButton* uebernehmen_;
};
