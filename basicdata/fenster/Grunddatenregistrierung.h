#pragma once

// Registers the window kinds of the basic-data windows of every element kind and of the
// abbreviation window (numbers, menu entry, makers), so that menus, the main window's element
// buttons and the window restore open them.
void registriereGrunddatenfenster();
