#pragma once

#include "ModelFwd.h"

#include <QDialog>
#include <QString>

#include <utility>
#include <vector>

// The info sheet of the main window: how many records of each kind the school holds, counted
// once when it opens.
class InfoFenster : public QDialog {
    Q_OBJECT
public:
    InfoFenster(const Schule* schule, QWidget* hauptFenster);

    // The lines of the sheet in order: label and number; the last is the number of plan
    // versions, not a count.
    static std::vector<std::pair<QString, int>> zeilen(const Schule* schule);
};
