#pragma once

#include <vector>

struct Pruefart;

// Registers the window kinds of the planning tools with their menu entries and makers: automatic
// placement, compression, deleting plans, the plan checks and the coupling combinations.
void registriereWerkzeugfenster();

// Each check as a remembered window kind with its entry in the check menu and its maker. Throws
// `std::logic_error` for two checks of one number, or a check whose window number another
// window kind has.
void registrierePruefarten(const std::vector<Pruefart>& arten);
