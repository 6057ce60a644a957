#pragma once

// Makes the windows of the planning tools known to the program: automatic placement, compression,
// deleting plans and the plan checks.
void registriereWerkzeugfenster();
