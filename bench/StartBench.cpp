// The program's start through the real program, a new process each time, with fresh preferences
// (so the one-time notices open as on a planner's first start):
//   Start/Hauptfenster   from starting the process to the first paint of its main window on the
//                        large school: Qt's start, the registrations, opening and checking the
//                        document, the load pass, the windows restored and the notices
//   Start/Startfenster   the same without a document, to the first paint of the start window:
//                        what every start costs before a document is opened
// The program reports its first paint when TAVO_MELDE_ERSTES_BILD is set; the time after it (the
// program is killed) is not counted.

#include "Benchmarks.h"

#include "GrosseSchule.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <functional>

namespace {

// Milliseconds from starting the program with these arguments to its first paint; negative when
// it ended or said nothing within ten seconds.
double bisZumErstenBild(const QStringList& argumente)
{
    QTemporaryDir heim;
    auto umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("TAVO_MELDE_ERSTES_BILD"), QStringLiteral("1"));
    umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    umgebung.insert(QStringLiteral("HOME"), heim.path());
    umgebung.insert(QStringLiteral("XDG_CONFIG_HOME"), heim.filePath(QStringLiteral("config")));
    umgebung.insert(QStringLiteral("XDG_DATA_HOME"), heim.filePath(QStringLiteral("data")));
    QProcess programm;
    programm.setProcessEnvironment(umgebung);
    programm.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer uhr;
    uhr.start();
    programm.start(QStringLiteral(TAVO_PROGRAMM), argumente);
    while (!programm.canReadLine())
        if (!programm.waitForReadyRead(10000))
            return -1;
    const double ms = static_cast<double>(uhr.nsecsElapsed()) / 1e6;
    const bool gemeldet = programm.readLine().trimmed() == "Erstes Bild";
    programm.kill();
    programm.waitForFinished();
    return gemeldet ? ms : -1;
}

void miss(benchmark::State& state, const std::function<QStringList()>& argumente)
{
    for (auto _ : state) {
        const QStringList a = argumente();
        const double ms = bisZumErstenBild(a);
        if (ms < 0) {
            state.SkipWithError("the program showed no window");
            return;
        }
        state.SetIterationTime(ms / 1000);
    }
}

void hauptfenster(benchmark::State& state)
{
    int nr = 0;
    miss(state, [&nr] {
        // A fresh copy each time: the killed program leaves its lock beside the one it opened.
        return QStringList{GrosseSchule::instanz().kopie(QStringLiteral("start%1.tavo").arg(++nr))};
    });
}

void startfenster(benchmark::State& state)
{
    miss(state, [] { return QStringList(); });
}

} // namespace

void registriereStartBenchmarks()
{
    benchmark::RegisterBenchmark("Start/Hauptfenster", hauptfenster)->UseManualTime()->Iterations(10)->Unit(
        benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Start/Startfenster", startfenster)->UseManualTime()->Iterations(10)->Unit(
        benchmark::kMillisecond);
}
