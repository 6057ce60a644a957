#pragma once

#include "ModelFwd.h"

#include <QString>

#include <vector>

// Writing a drag of the blocking matrix into a grid: one undoable action named after the grid's
// owner. Cells that hold a lesson are never written.
namespace sperrungsbearbeitung {

// "Lehrersperrung ändern", "Kurssperrung ändern", "Sperrung für Grunddaten ändern" and so on.
QString aktionsName(const Sperrung& sperrung);
// Every grid of the same owner, one per plan version.
std::vector<Sperrung*> alleGitter(Sperrung& sperrung);
// The school the grid belongs to, through its owner where the grid names none; null for a loose grid.
const Schule* schule(const Sperrung& sperrung);

// Writes `wert` (0 or 1) into the given cells of the shown grid or, with `gleichzeitig`, of every
// grid of its owner, each grid's own value deciding. Returns whether a cell was written.
bool schreibe(Sperrung& sperrung, const std::vector<int>& zellen, int wert, bool gleichzeitig,
              const QString& aktionsName);

} // namespace sperrungsbearbeitung
