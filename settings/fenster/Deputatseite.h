#pragma once

#include "Einstellungsseite.h"
#include "Praeferenzen.h"

class QButtonGroup;
class QDateEdit;

// The column set of the course lists and the period counted in their statistics column.
class Deputatseite : public Einstellungsseite {
    Q_OBJECT
public:
    Deputatseite(Schule* schule, QWidget* parent);

private:
    void lade() override;
    QDateEdit* datum(const DatumSchluessel& name);

    QButtonGroup* spalten_;
    QDateEdit* von_;
    QDateEdit* bis_;
};
