#include "Benchmarks.h"
#include "GrosseSchule.h"
#include "VerhaeltnisReporter.h"

#include <QApplication>

#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    // The window cases draw offscreen. The application lives as long as main(), and every window
    // and the large school go before it does.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    char name[] = "tavo_bench";
    char* qtArgv[] = {name, nullptr};
    QApplication app(qtArgc, qtArgv);
    registriereDokumentBenchmarks();
    registriereAktionBenchmarks();
    registriereAustauschBenchmarks();
    registriereVertretungBenchmarks();
    registriereFensterBenchmarks();
    registriereWebexportBenchmarks();
    registriereLangeArbeitBenchmarks();
    registriereStartBenchmarks();
    VerhaeltnisReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    GrosseSchule::schliesse();
    return 0;
}
