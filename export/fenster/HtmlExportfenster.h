#pragma once

#include "Dokumentfenster.h"

class QLabel;

// The start window of the HTML timetable site: its options, the style sheet and colours, and
// the export into a folder the planner picks. It stays open for further exports.
class HtmlExportfenster : public Dokumentfenster {
    Q_OBJECT
public:
    explicit HtmlExportfenster(Schule* schule, QWidget* parent = nullptr);

    // Writes the site into the folder; false (and told) when it failed.
    bool exportiereNach(const QString& ordner);

protected:
    void aktualisiere(const store::ChangeSet&) override {}

private:
    void exportierenAction();

    QLabel* meldung_;
};
