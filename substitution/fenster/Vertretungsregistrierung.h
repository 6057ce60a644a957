#pragma once

// Registers the window kinds of substitution planning (numbers, menu entries, makers): the day
// window, the absence windows, the choose-substitute window, the counters, the two overviews and
// the common free periods, and the sheets that remove old data and mail the substitutes.
void registriereVertretungsfenster();
