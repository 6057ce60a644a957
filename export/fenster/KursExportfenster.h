#pragma once

#include "Dokumentfenster.h"

class QLabel;

// The start window of the course export: file kind and encoding, and the export button.
class KursExportfenster : public Dokumentfenster {
    Q_OBJECT
public:
    explicit KursExportfenster(Schule* schule, QWidget* parent = nullptr);

    bool exportiereNach(const QString& pfad);

protected:
    void aktualisiere(const store::ChangeSet&) override {}

private:
    void exportierenAction();

    QLabel* meldung_;
};
