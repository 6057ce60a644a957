#include "Benchmarks.h"
#include "VerhaeltnisReporter.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    registriereDokumentBenchmarks();
    registriereAktionBenchmarks();
    registriereAustauschBenchmarks();
    registriereVertretungBenchmarks();
    registriereWebexportBenchmarks();
    VerhaeltnisReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
