#pragma once

// Registers every print dialog under its window identifier: the print menu and the print
// buttons of the plan, overview and distribution windows open them.
void registriereDruckfenster();
