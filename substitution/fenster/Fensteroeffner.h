#pragma once

#include "Fensterzustand.h"
#include "ModelFwd.h"

#include <QString>

class QWidget;

// Opens the substitution windows from each other as the shell opens them from its menus: made by
// the window factory, registered with the document's open windows (so they are remembered and
// close with their records) and shown. `ersetzt`, when given, is closed and the new window takes
// its top-left corner.
namespace fensteroeffner {
QWidget* schulfenster(Schule* schule, const QString& kennung, const Fensterangaben& angaben, QWidget* ersetzt = nullptr);
QWidget* wahlfenster(Vertretung* vertretung, QWidget* ersetzt = nullptr);
} // namespace fensteroeffner
