#pragma once

// The cases with windows need the widget application that main() makes (offscreen unless told
// otherwise); this sets the preferences they read (in memory, with the usual ten periods a day) and
// measures the large school's plan cells once.
void anwendung();
