#pragma once

#include "Vertretungsvorgaben.h"

#include <QGroupBox>

class Elementliste;

// One list of marked elements (stand-by subjects, supervision teachers, standard subjects) with
// the button that chooses its members.
class Markierliste : public QGroupBox {
    Q_OBJECT
public:
    Markierliste(Schule* schule, Vertretungsvorgaben::Liste liste, const QString& titel, QWidget* parent);

    void lade();

private:
    void waehle();

    Schule* schule_;
    Vertretungsvorgaben::Liste liste_;
    Elementliste* ansicht_;
};
