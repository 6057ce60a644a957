#pragma once

#include "Exportstartfenster.h"

// The start window of the HTML timetable site: its options, the style sheet and colours, and
// the export into a folder the planner picks.
class HtmlExportfenster : public Exportstartfenster {
    Q_OBJECT
public:
    explicit HtmlExportfenster(Schule* schule, QWidget* parent = nullptr);

    bool exportiereNach(const QString& ordner) override;
};
