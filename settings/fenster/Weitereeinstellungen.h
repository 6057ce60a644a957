#pragma once

#include "ModelFwd.h"
#include "Optionstabelle.h"

#include <QList>
#include <QString>

#include <vector>

struct Praeferenz;

// The planner's choices that the rest of the program reads and no other pane or window sets, in
// groups on the "Weitere" pane. A group shows the rules' options it names, as the rules' table
// declares them (Regelwerte), then its own options, which fill no options value.
namespace weitereeinstellungen {

struct Gruppe {
    QString titel;
    QList<const Praeferenz*> regeln;
    Optionstabelle<> eigene;
};

// In the order the pane shows them.
const std::vector<Gruppe>& gruppen();
// The rows of a group, as the pane shows them.
std::vector<const Option<>*> zeilen(const Gruppe& gruppe);
// Every row of every group, in that order.
std::vector<const Option<>*> alle();
// The note beside a number's control on what the number means for the open school; null for none.
using Hinweis = QString (*)(const Schule& schule, int zahl);
Hinweis hinweis(const Option<>& zeile);

} // namespace weitereeinstellungen
