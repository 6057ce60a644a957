#pragma once

// Every file format of the program in one place, one row each, in the order of their entries in
// the File menu's Import and Export submenus: the exchange file and the school-administration
// files, the three CSV files for the other administration program, and the web and list exports.
// A row names its window and its writer; the windows are made here too.

// The three CSV files for the other administration program, each in a window of its own.
void registriereVerwaltungsexporte();
// The exchange and school-administration files, and the web and list exports with their windows
// (whose preferences' start values it reports to launch).
void registriereAustauschformate();
