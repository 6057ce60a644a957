#pragma once

// Makes the windows of the planning tools known to the program: automatic placement, compression,
// deleting plans, the plan checks and the coupling combinations.
void registriereWerkzeugfenster();
