#pragma once

// Makes the basic-data windows of every element kind and the abbreviation window known to the
// window factory, so that menus, the main window's element buttons and the window restore open
// them.
void registriereGrunddatenfenster();
