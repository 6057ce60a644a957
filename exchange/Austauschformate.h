#pragma once

// Registers the exchange file and the school-administration files with the File menu, imports and
// exports in the order of their entries.
void registriereAustauschformate();
