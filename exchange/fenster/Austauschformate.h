#pragma once

// Every file format of the program in one place: the exchange file and the school-administration
// files of the File menu's Import and Export entries, and the web and list exports with the window
// each is set up in (their start windows are made here too). Imports and exports in the order of
// their entries.
void registriereAustauschformate();
