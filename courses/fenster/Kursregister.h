#pragma once

// Makes the windows of courses, course lists, distribution tables and statistics known to the
// window factory, so that the menus, the element windows' buttons and the window memory open them.
void registriereKursfenster();
