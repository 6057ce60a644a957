#pragma once

class Deputatsmodell;

// The column of the course list that shows the field `kennung`; the first column where the
// layout has none.
int spalteMitKennung(const Deputatsmodell& modell, int kennung);
