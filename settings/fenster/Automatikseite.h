#pragma once

#include "Einstellungsseite.h"

class QLabel;
class QSpinBox;
class AutoMatrix;

// The four slot-order tables of automatic placement, shown and edited one at a time.
class Automatikseite : public Einstellungsseite {
    Q_OBJECT
public:
    Automatikseite(Schule* schule, QWidget* parent);

private:
    void lade() override;

    QSpinBox* nummer_;
    QLabel* name_;
    AutoMatrix* raster_;
};
