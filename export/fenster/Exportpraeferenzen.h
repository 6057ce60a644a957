#pragma once

#include "Praeferenzen.h"

// The preferences only the export windows read and write, declared beside them: the exports
// themselves take their options as values. Encodings: 0 UTF-8, 1 UTF-16, any other Windows-1252.
namespace praef {

// The HTML site: its style-sheet switch and colours have start values launch writes.
inline constexpr auto htmlCSS = bau::flag("htmlCSS", S::Negativ, true);
inline constexpr std::array<TextSchluessel, 8> htmlFarben = {
    bau::text("htmlFarbe1", S::TextFehlt, "E6E6E6"), bau::text("htmlFarbe2", S::TextFehlt, "FF0000"),
    bau::text("htmlFarbe3", S::TextFehlt, "0000FF"), bau::text("htmlFarbe4", S::TextFehlt, "800080"),
    bau::text("htmlFarbe5", S::TextFehlt, "FFFFFF"), bau::text("htmlFarbe6", S::TextFehlt, "0000FF"),
    bau::text("htmlFarbe7", S::TextFehlt, "FFFFFF"), bau::text("htmlFarbe8", S::TextFehlt, "BABABA")};
inline constexpr auto htmlMitSperrungen = bau::flag("htmlMitSperrungen");
inline constexpr auto htmlMitInfos = bau::flag("htmlMitInfos");
inline constexpr auto htmlMitTeam = bau::flag("htmlMitTeam");
inline constexpr auto htmlExportCodierung = bau::zahl("htmlExportCodierung");

// The day's HTML substitution plan.
inline constexpr auto HTMLvMitTagesordner = bau::flag("HTMLvMitTagesordner");
inline constexpr auto HTMLvMitCSS = bau::flag("HTMLvMitCSS");
inline constexpr auto HTMLvAutomatisch = bau::flag("HTMLvAutomatisch");
inline constexpr auto HTMLvNurVertreteneStunden = bau::flag("HTMLvNurVertreteneStunden");
inline constexpr auto HTMLvGemeinsam = bau::zahl("HTMLvGemeinsam");
// The self-scrolling page's pause, step and reload; out of range they read as 0, which the
// page treats as its own safe value.
inline constexpr auto HTMLvMillisekunden = bau::zahl("HTMLvMillisekunden", S::Nie, 0, 0, 60000);
inline constexpr auto HTMLvPixel = bau::zahl("HTMLvPixel", S::Nie, 0, 0, 1000);
inline constexpr auto HTMLvMinuten = bau::zahl("HTMLvMinuten", S::Nie, 0, 0, 1440);
inline constexpr auto HTMLvLeerzeilen = bau::zahl("HTMLvLeerzeilen", S::Nie, 0, 0, 100);

// The days of the substitution export start on the day of launch.
inline constexpr auto vertrExportVon = bau::datum("vertrExportVon", S::DatumFehlt);
inline constexpr auto vertrExportBis = bau::datum("vertrExportBis", S::DatumFehlt);
// The substitution and the course files. The file kind is the row of the window's formats, in
// the order of their rows; these were once yes-no preferences, whose NO and YES read as the first
// and the second row.
inline constexpr auto vertrExportDateiArt = bau::zahl("vertrExportDateiArt");
inline constexpr auto vertrExpoMitFehlLe = bau::flag("vertrExpoMitFehlLe");
inline constexpr auto vertrExpoMitFehlKl = bau::flag("vertrExpoMitFehlKl");
inline constexpr auto vertrExpoMitFehlRa = bau::flag("vertrExpoMitFehlRa");
inline constexpr auto vertrExportCodierung = bau::zahl("vertrExportCodierung");
inline constexpr auto vertrExportEinTag = bau::zahl("vertrExportEinTag");
inline constexpr auto kursExportDateiArt = bau::zahl("kursExportDateiArt");
inline constexpr auto kursExportCodierung = bau::zahl("kursExportCodierung");

// Reports the start values above to launch; the export windows' registration calls it.
inline void meldeExportStartwerte()
{
    QList<const Praeferenz*> mitStart{&htmlCSS, &vertrExportVon, &vertrExportBis};
    for (const TextSchluessel& farbe : htmlFarben)
        mitStart.append(&farbe);
    Praeferenzen::meldeStartwerte(mitStart);
}

} // namespace praef
