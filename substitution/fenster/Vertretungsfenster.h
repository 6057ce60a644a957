#pragma once

// Registers the window kinds of substitution planning (numbers, menu entries, makers): the day
// window, the absence windows, the choose-substitute window, the counters, the two overviews and
// the common free periods.
void registriereVertretungsfenster();
