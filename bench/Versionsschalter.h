#pragma once

#include "Planstand.h"

#include <benchmark/benchmark.h>

// The preference "aktionenGleichzeitig" from the case's argument, as the windows pass it:
// argument 1 acts on every plan version, 0 on the version being edited. The preferences stay in
// memory, so that no case reads or writes the user's own.
Planstand modus(const benchmark::State& state);
