#pragma once

#include "Einstellungsseite.h"

class Elementliste;
class Markierliste;
class QButtonGroup;
class QCheckBox;
class QDoubleSpinBox;
class QPushButton;
class Sperrungsmatrix;

// The template grid and default target loads of new teachers, classes and rooms, copying them
// into chosen elements, and the standard subjects.
class Grunddatenseite : public Einstellungsseite {
    Q_OBJECT
public:
    Grunddatenseite(Schule* schule, QWidget* parent);

private:
    void lade() override;
    void kopieren();
    void knopfPruefen();
    QDoubleSpinBox* sollFeld(bool lehrer);

    QButtonGroup* art_;
    Elementliste* elemente_;
    Sperrungsmatrix* vorlage_;
    QDoubleSpinBox* lehrerSoll_;
    QDoubleSpinBox* klassenSoll_;
    QCheckBox* sollCheck_;
    QCheckBox* sperrungCheck_;
    QPushButton* kopieren_;
    Markierliste* standard_;
};
