/*
 * Prints the usual console report and keeps the time per iteration of each usable run, then ends
 * with ratios between cases and checks against fixed limits. sekunden_ links the two halves:
 * ReportRuns fills it by case name and argument, and Finalize looks the cases up there by exact
 * name. A case that did not run, as under a filter, simply has no line in the closing tables.
 */
#include "VerhaeltnisReporter.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <unistd.h>

// Colours only on a terminal, so that a report written to a file stays plain text.
VerhaeltnisReporter::VerhaeltnisReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular) {}

void VerhaeltnisReporter::ReportRuns(const std::vector<Run>& runs)
{
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        // Of the aggregates only the median is a time to compare; a standard deviation, say, would
        // win as the smallest value below.
        const bool messung = run.run_type == Run::RT_Iteration || run.aggregate_name == "median";
        if (!messung || run.error_occurred || run.iterations == 0)
            continue;
        // The accumulated time covers all iterations: 0.5 s over 1000 of them is 0.0005 s. The
        // check above keeps a zero out of the division.
        const double sekunden = run.real_accumulated_time / static_cast<double>(run.iterations);
        const auto [eintrag, neu] = sekunden_[run.run_name.function_name].emplace(run.run_name.args, sekunden);
        // A repeated run keeps its best time: 2.0 ms and then 1.8 ms leaves 1.8 ms.
        if (!neu)
            eintrag->second = std::min(eintrag->second, sekunden);
    }
}

void VerhaeltnisReporter::Finalize()
{
    ConsoleReporter::Finalize();
    std::printf("\nStore / SQLite (Ziel)\n");
    verhaeltnis("Oeffnen", 3.0);
    verhaeltnis("SichernEineStunde", 3.0);
    verhaeltnis("SichernUnter", 0.0);
    std::printf("\nStore / Roh (Ziel)\n");
    // Compares "KvlImport/Store" with "KvlImport/Roh"; renaming either benchmark makes the line
    // vanish without a message.
    verhaeltnis("KvlImport", 5.0, "Roh");
    verhaeltnis("KvlExport", 5.0, "Roh");
    verhaeltnis("TextImport", 5.0, "Roh");
    verhaeltnis("HtmlSeite", 5.0, "Roh");
    std::printf("\nAbsolut (Grenze)\n");
    verhaeltnis("Druck/Lehrerplaene", 5.0, "Rechtecke");
    verhaeltnis("Druck/Lehreruebersicht", 0.0, "Rechtecke");
    verhaeltnis("Druck/RiesigeZeiten", 2.0, "Kurz");
    // grenze takes the full case name, with nothing appended, and its limit in milliseconds.
    grenze("Druck/Lehrerplaene/Store", 3000.0);
    grenze("Druck/Vorschau/ErsteSeite", 100.0);
    grenze("Druck/RiesigeZeiten/Store", 1000.0);
    grenze("Aktion/Verlegen", 1.0);
    grenze("Aktion/VerlegenRueckgaengigWiederholen", 1.0);
    grenze("KvlImport/Store", 1000.0);
    grenze("KvlImport/UeberDieSchule", 1000.0);
    grenze("KvlExport/Store", 1000.0);
    grenze("TextImport/Store", 1000.0);
    grenze("HtmlSeite/Store", 2000.0);
    for (const char* spalte : {"0", "3", "4", "5", "6", "7", "8", "9", "15"})
        grenze(std::string("Kursliste/Sortieren/Spalte") + spalte, 16.0);
    grenze("Tabelle/EinKurs", 16.0);
    grenze("Planaktion/Verschieben", 16.0);
    grenze("Manuell/Konfliktkarte", 16.0);
    grenze("Vertretung/Kandidatenliste", 16.0);
}

// A target of 0 means the ratio is only reported.
void VerhaeltnisReporter::verhaeltnis(const std::string& fall, double ziel, const std::string& basis) const
{
    const std::optional<double> store = langsamste(fall + "/Store");
    const std::optional<double> roh = langsamste(fall + "/" + basis);
    if (!store || !roh)
        return;
    // Each side brings its own slowest argument, so the two times may belong to different
    // arguments. 5 ms against 2 ms gives 2.50x, which meets a target of 3.
    const double faktor = *store / *roh;
    std::printf("  %-40s %8.3f ms / %8.3f ms = %5.2fx", fall.c_str(), *store * 1e3, *roh * 1e3, faktor);
    if (ziel > 0)
        std::printf("  (<= %.0fx: %s)", ziel, faktor <= ziel ? "erfüllt" : "VERFEHLT");
    std::printf("\n");
}

void VerhaeltnisReporter::grenze(const std::string& name, double millisekunden) const
{
    const std::optional<double> sekunden = langsamste(name);
    if (!sekunden)
        return;
    const double ms = *sekunden * 1e3;
    // The limit itself already fails here, whereas a ratio equal to its target passes.
    std::printf("  %-40s %8.4f ms  (< %.0f ms: %s)\n", name.c_str(), ms, millisekunden,
                ms < millisekunden ? "erfüllt" : "VERFEHLT");
}

std::optional<double> VerhaeltnisReporter::langsamste(const std::string& name) const
{
    const auto fall = sekunden_.find(name);
    if (fall == sekunden_.end() || fall->second.empty())
        return std::nullopt;
    // The worst argument decides: "Manuell/Konfliktkarte" runs with 0 and 1, and best times of 4
    // ms and 9 ms give 9 ms.
    double hoechste = 0;
    for (const auto& [argumente, sekunden] : fall->second)
        hoechste = std::max(hoechste, sekunden);
    return hoechste;
}
