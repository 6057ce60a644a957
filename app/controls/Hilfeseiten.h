#pragma once

#include <QString>

#include <vector>

class QWidget;

// The help popup of a window with edit modes: one page per mode, the current mode's page open.
// It opens under the control that asked for it and closes at any click outside it.
namespace hilfeseiten {

struct Seite {
    QString titel;
    QString text;
};

void zeige(const std::vector<Seite>& seiten, int offen, QWidget* knopf);

} // namespace hilfeseiten
