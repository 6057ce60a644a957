#pragma once

#include "Dateiexportfenster.h"
#include "Vertretungsexport.h"

class QComboBox;
class TavoPicker;

// The start window of the substitution export: file kind, encoding, one day or a range with
// two linked date pickers, the absences to add, and the export button.
class VertretungsExportfenster : public Dateiexportfenster<Vertretungsexport::Wahl> {
    Q_OBJECT
public:
    VertretungsExportfenster(Schule* schule, std::vector<Format> formate, QWidget* parent = nullptr);

    TavoPicker* von() const { return von_; }
    TavoPicker* bis() const { return bis_; }
    QComboBox* einTag() const { return einTag_; }

protected:
    Vertretungsexport::Wahl wahl() const override;

private:
    TavoPicker* von_;
    TavoPicker* bis_;
    QComboBox* einTag_;
};
