#pragma once

#include "Exportstartfenster.h"

// The start window of the course export: file kind and encoding, and the export button.
class KursExportfenster : public Exportstartfenster {
    Q_OBJECT
public:
    explicit KursExportfenster(Schule* schule, QWidget* parent = nullptr);

    bool exportiereNach(const QString& pfad) override;
};
