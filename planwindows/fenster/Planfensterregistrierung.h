#pragma once

// Registers the window kinds of the week plans, the overviews and the lesson distribution: their
// remembered numbers, menu entries and makers.
void registrierePlanfenster();
