#pragma once

// Registers the window kinds of course lists, course loads, distribution tables and statistics
// (numbers, menu entries, makers) and the course windows' maker, so that the menus, the element
// windows' buttons and the window memory open them.
void registriereKursfenster();
