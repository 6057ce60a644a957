#pragma once

#include <array>

// The keys of one daily substitution-plan configuration, in the order the settings sheet stores
// them; the stored key is the base name followed by the configuration's number 1 to 4. Check
// boxes hold 1 or 0, choices ("…Matrix") the selected row. The enum names each key's place.
namespace Vertretungsplanschluessel {

enum Schluessel {
    vpMatrix, erMatrix, vpCheck, erCheck,
    orMitLehrer, orMitKlasse, orMitFach, orMitRaum,
    veMitLehrer, veMitKlasse, veMitFach, veMitRaum,
    bemFuer, bemWo, lehrerMit,
    mitDatum, mitSeite, mitAllgBem, mitKo, mitFehlLe, mitGrund, mitFehlKl, mitFehlRa,
    mitAdhoc, nurAdhoc, mitFarbe, mitVOhneKl, mischen, mischenAktiv, viele,
    anzahl
};

inline constexpr std::array<const char*, anzahl> alle = {
    "vpMatrix",          "erMatrix",         "vpCheck",          "erCheck",
    "orMitLehrerCheck",  "orMitKlasseCheck", "orMitFachCheck",   "orMitRaumCheck",
    "veMitLehrerCheck",  "veMitKlasseCheck", "veMitFachCheck",   "veMitRaumCheck",
    "bemFuerMatrix",     "bemWoMatrix",      "lehrerMitMatrix",
    "mitDatumCheck",     "mitSeiteCheck",    "mitAllgBemCheck",  "mitKoCheck",   "mitFehlLeCheck",
    "mitGrundCheck",     "mitFehlKlCheck",   "mitFehlRaCheck",
    "mitAdhocCheck",     "nurAdhocCheck",    "mitFarbeCheck",    "mitVOhneKlCheck", "mischenCheck",
    "mischenAktiv",      "vieleCheck"};

// Whether configuration n is printed: "druckVPln" + n.
inline constexpr const char* gewaehlt = "druckVPln";

} // namespace Vertretungsplanschluessel
