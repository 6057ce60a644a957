#pragma once

// Registers the settings window's kinds: its menu entry and one remembered kind per pane, with its
// maker.
void registriereEinstellungen();
