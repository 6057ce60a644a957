#pragma once

#include "Fensterzustand.h"
#include "ModelFwd.h"

#include <QString>

#include <functional>

class QAction;
class QToolBar;

// The print command of a window: opens the print dialog of that kind as the print menu
// would, with what `angaben` says at the time of the click. Like the menu's entries it is disabled
// while printing of that kind is not built.
QAction* druckknopf(QToolBar& leiste, Schule* schule, const QString& kennung,
                    std::function<Fensterangaben()> angaben = {});
