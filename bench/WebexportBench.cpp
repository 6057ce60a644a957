#include "Benchmarks.h"

#include "GrosseSchule.h"

#include "Austauschformat.h"
#include "Dateistapel.h"
#include "Einstellungen.h"
#include "Planseitenoptionen.h"
#include "Stundenplanseiten.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// The whole site of the large school, with infos and team teachers, into the folder; the error
// told, or an empty text.
QString schreibeSeite(const QString& ordner)
{
    Planseitenoptionen o;
    o.mitInfos = true;
    o.mitTeam = true;
    OhneFortschritt still;
    return Stundenplanseiten::exportiere(*GrosseSchule::instanz().schule(), o, ordner, still);
}

// The whole site of the large school: a page per teacher, class, room, coupling and subject,
// the lists, the course table and the index.
void seite(benchmark::State& state)
{
    Einstellungen::verwendeDatei(QString());
    QTemporaryDir ordner(GrosseSchule::instanz().pfad(QStringLiteral("webXXXXXX")));
    for (auto _ : state)
        if (!schreibeSeite(ordner.path()).isEmpty())
            state.SkipWithError("the site was not written");
}

// The same bytes as plain text in as many files, through the same writer: each file beside its
// name, one sync, then every name replaced.
void seiteRoh(benchmark::State& state)
{
    Einstellungen::verwendeDatei(QString());
    QTemporaryDir ordner(GrosseSchule::instanz().pfad(QStringLiteral("webXXXXXX")));
    schreibeSeite(ordner.path());
    std::vector<QByteArray> inhalte;
    for (const QString& name : QDir(ordner.path()).entryList(QDir::Files)) {
        QFile f(QDir(ordner.path()).filePath(name));
        if (f.open(QIODevice::ReadOnly))
            inhalte.push_back(f.readAll());
    }
    QTemporaryDir roh(GrosseSchule::instanz().pfad(QStringLiteral("rohXXXXXX")));
    for (auto _ : state) {
        Dateistapel stapel(roh.path());
        for (std::size_t i = 0; i < inhalte.size(); ++i)
            if (!stapel.lege(QStringLiteral("%1.txt").arg(i), inhalte[i]).isEmpty())
                state.SkipWithError("a file was not written");
        if (!stapel.schliesse().isEmpty())
            state.SkipWithError("the files were not put in place");
    }
    state.counters["Dateien"] = static_cast<double>(inhalte.size());
}

} // namespace

void registriereWebexportBenchmarks()
{
    benchmark::RegisterBenchmark("HtmlSeite/Store", seite)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("HtmlSeite/Roh", seiteRoh)->Unit(benchmark::kMillisecond);
}
