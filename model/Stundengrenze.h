#pragma once

#include "ModelFwd.h"

#include <QString>

#include <vector>

// The plans show the periods up to "Stunden pro Tag" (`Regeln::planStdProTag`). A lesson placed
// after them stays in the school, and shows again once the plans show its period, but no window,
// print or export shows it meanwhile: the planner is told how many such lessons there are.
namespace stundengrenze {

// The periods the plans show: "Stunden pro Tag" brought into the week grid (1 to 16), whatever a
// damaged file or a test handed over. Every window, print, export and rule that stops at the
// periods shown asks here.
int gezeigt(const Schule& schule);

// The placed lessons of every plan version after period `stunden`.
int dahinter(const Schule& schule, int stunden);

// The placed lessons the plans of `elemente` hold on days `vonTag` to `bisTag` after period
// `stunden`, as those plans read them (a teacher's, class's or room's cell, a coupling's lessons),
// each once however many of the elements share it.
int dahinter(const std::vector<Element*>& elemente, int vonTag, int bisTag, int stunden);

// "3 Stunden liegen nach der 8. Stunde und werden nicht angezeigt.", of lessons just placed
// "3 gesetzte Stunden …"; empty for none.
QString text(int anzahl, int stunden, bool gesetzte = false);

} // namespace stundengrenze
