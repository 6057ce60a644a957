#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <optional>
#include <string>

// The console report, followed by what the figures are for: each store case as a multiple of
// its bare SQLite baseline from the same run, and the absolute cases against their limits.
class VerhaeltnisReporter : public benchmark::ConsoleReporter {
public:
    VerhaeltnisReporter();

    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

private:
    void verhaeltnis(const std::string& fall, double ziel, const std::string& basis = "SQLite") const;
    void grenze(const std::string& name, double millisekunden) const;
    // The slowest of a benchmark's arguments, so that a limit holds for each of them.
    std::optional<double> langsamste(const std::string& name) const;

    // Seconds per iteration by benchmark name and argument: the best of several repetitions, or
    // their median when only aggregates are reported.
    std::map<std::string, std::map<std::string, double>> sekunden_;
};
