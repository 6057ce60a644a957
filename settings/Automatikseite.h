#pragma once

#include "Einstellungsseite.h"

class QLabel;
class QSpinBox;
class QTableWidget;

// The four slot-order tables of automatic placement, shown one at a time: each cell's priority
// by period and day. They are edited with the planning tools.
class Automatikseite : public Einstellungsseite {
    Q_OBJECT
public:
    Automatikseite(Schule* schule, QWidget* parent);

private:
    void lade() override;

    QSpinBox* nummer_;
    QLabel* name_;
    QTableWidget* raster_;
};
