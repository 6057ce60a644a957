#pragma once

#include "Dateiexportfenster.h"
#include "Kursexport.h"

// The start window of the course export: file kind and encoding, and the export button.
class KursExportfenster : public Dateiexportfenster<Kursexport::Wahl> {
    Q_OBJECT
public:
    KursExportfenster(Schule* schule, std::vector<Format> formate, QWidget* parent = nullptr);

protected:
    Kursexport::Wahl wahl() const override;
};
