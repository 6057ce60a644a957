#pragma once

// Makes the windows of substitution planning known to the window factory: the day window, the
// absence window, the choose-substitute window, the counters, the two overviews and the common
// free periods.
void registriereVertretungsfenster();
