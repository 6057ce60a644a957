#pragma once

#include <array>

// What a configuration of the daily substitution plan holds, in the order the settings sheet
// stores it: check boxes 1 or 0, choices ("…Matrix") the selected row.
namespace vplan {
enum Schluessel {
    vpMatrix, erMatrix, vpCheck, erCheck,
    orMitLehrer, orMitKlasse, orMitFach, orMitRaum,
    veMitLehrer, veMitKlasse, veMitFach, veMitRaum,
    bemFuer, bemWo, lehrerMit,
    mitDatum, mitSeite, mitAllgBem, mitKo, mitFehlLe, mitGrund, mitFehlKl, mitFehlRa,
    mitAdhoc, nurAdhoc, mitFarbe, mitVOhneKl, mischen, mischenAktiv, viele,
    anzahl
};
} // namespace vplan

// One of the four configurations of the daily substitution plan: what its lines show, how its
// lists are grouped, what the first page carries. The dialogs keep the four, the same for every
// document, and hand the print the chosen ones.
struct Vertretungsplaneinstellung {
    using S = vplan::Schluessel;

    int nr = 1;
    std::array<int, S::anzahl> werte{};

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
