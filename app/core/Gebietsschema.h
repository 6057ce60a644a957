#pragma once

#include <QProcessEnvironment>

// The program shows every date, month and weekday in German whatever locale its environment
// names: its own texts, Qt's widgets that follow the default locale (calendars, date fields) and
// those that ask the system's (the file dialogs' date column) alike.
namespace gebietsschema {

// Before the application object is made, which reads the environment's locale once.
void stelleEin();

// The program's environment with the locale's variables as the program was started, for the
// programs it starts: they keep the planner's locale.
QProcessEnvironment umgebungDesNutzers();

} // namespace gebietsschema
