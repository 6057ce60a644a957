#pragma once

// The program shows every date, month and weekday in German whatever locale its environment
// names: its own texts, Qt's widgets that follow the default locale (calendars, date fields) and
// those that ask the system's (the file dialogs' date column) alike.
namespace gebietsschema {

// Before the application object is made, which reads the system's locale from the environment.
void stelleEin();

// Once it is made: the environment is as it came, for the programs the program starts.
void stelleUmgebungWiederHer();

} // namespace gebietsschema
