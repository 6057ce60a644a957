#pragma once

#include "Praeferenzen.h"

#include <array>

// One of the four stored configurations of the daily substitution plan: what its lines show, how
// its lists are grouped, what the first page carries. Kept as preferences, the same four for
// every document; read each time a plan is printed or published.
struct Vertretungsplaneinstellung {
    using S = praef::vplan::Schluessel;

    int nr = 1;
    std::array<int, S::anzahl> werte{};

    static const ZahlSchluessel& schluessel(S s, int nr);
    // A key never written reads as 0: box off, first row of a choice.
    static Vertretungsplaneinstellung lies(int nr);
    // Writes every key in the sheet's order; false when the file could not be written.
    bool speichere() const;

    // Whether configuration n is chosen for printing.
    static bool gewaehlt(int nr);
    static bool waehle(int nr, bool an);

    int wert(S s) const { return werte[s]; }
    bool an(S s) const { return werte[s] == 1; }
    void setze(S s, int wert) { werte[s] = wert; }

    bool mitVP() const { return an(S::vpCheck); }
    bool mitER() const { return an(S::erCheck); }
    // Grouping by absent teacher and by absent room never merge.
    static bool mischenErlaubt(bool vp, bool er, int vpMatrix, int erMatrix);
    // The replacement-room plan joins the substitution plan only when the box was on and allowed.
    bool gemischt() const { return an(S::mischen) && an(S::mischenAktiv); }
    bool leNamen() const { return wert(S::lehrerMit) == 0; }
    bool bemDarunter() const { return wert(S::bemWo) == 1; }
    bool klassenBemerkung() const { return wert(S::bemFuer) == 0; }
};
