#pragma once

#include "Einstellungsseite.h"

class TavoPicker;

// The column set of the course lists and the period counted in their statistics column.
class Deputatseite : public Einstellungsseite {
    Q_OBJECT
public:
    Deputatseite(Schule* schule, QWidget* parent);

private:
    void lade() override;

    TavoPicker* von_;
    TavoPicker* bis_;
};
