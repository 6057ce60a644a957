// Long work started from the real windows on the large school (offscreen), with the longest
// stall of the event loop as the counter Stau_ms (target: under 100 ms):
//   Fenster/HtmlSeite       the HTML site from its export window's button command, every page
//                           written and in place, the progress window closed
//   Fenster/Vertretungsexport
//                           every substitution of the school's history to CSV from the substitution
//                           export's window: the lines read in slices from the event loop, the file
//                           made and written on a worker, the progress window closed
//   Fenster/Vertretungsexport/Ganz
//                           the same file made whole on the window's thread and written there
//   Fenster/Vorschau        the print preview of every teacher's week plan from its print
//                           dialog's button: the counter ErsteSeite_ms is the time from the
//                           click until the first page was drawn in the preview (target: under
//                           100 ms); the preview is closed right after
//   Fenster/VorschauDruck   the same preview turned to landscape, then every page printed from it
//                           to a PDF file through the shared printer: Stau_ms is the longest
//                           stall while it prints, Druck_ms the whole print, Seiten its pages

#include "Anwendung.h"
#include "GrosseSchule.h"
#include "Staumesser.h"

#include "Druckeinrichtung.h"
#include "Druckfensterregistrierung.h"
#include "Druckoptionen.h"
#include "Druckvorschau.h"
#include "Einstellungen.h"
#include "Exportpraeferenzen.h"
#include "Fensterkennung.h"
#include "HtmlExportfenster.h"
#include "VertretungsExportfenster.h"
#include "Wochenplandialog.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

#include <benchmark/benchmark.h>

namespace {

void htmlSeite(benchmark::State& state)
{
    anwendung();
    Einstellungen::instanz().speichere(praef::htmlMitInfos, true);
    Einstellungen::instanz().speichere(praef::htmlMitTeam, true);
    Schule* s = GrosseSchule::instanz().schule();
    HtmlExportfenster fenster(s);
    fenster.show();
    QApplication::processEvents();
    QTemporaryDir ordner(GrosseSchule::instanz().pfad(QStringLiteral("webXXXXXX")));
    double stau = 0;
    for (auto _ : state) {
        Staumesser messer;
        if (!fenster.exportiereNach(ordner.path()))
            state.SkipWithError("the site was not written");
        QApplication::processEvents();
        stau = std::max(stau, messer.laengsterMs());
    }
    state.counters["Stau_ms"] = stau;
    state.counters["Seiten"] = static_cast<double>(QDir(ordner.path()).entryList(QDir::Files).size());
}

// The window with the CSV row alone; made whole at once on the window's thread without its steps.
void vertretungsexport(benchmark::State& state, bool inSchritten)
{
    anwendung();
    const auto [erster, letzter] = GrosseSchule::instanz().geschichte();
    Einstellungen& e = Einstellungen::instanz();
    e.speichere(praef::vertrExportDateiArt, 0);
    e.speichere(praef::vertrExportCodierung, 0);
    e.speichere(praef::vertrExportEinTag, 1);
    e.speichere(praef::vertrExportVon, erster);
    e.speichere(praef::vertrExportBis, letzter);
    VertretungsExportfenster::Format csv{{.name = QStringLiteral("Vertretungen als CSV"),
                                          .dateiart = QStringLiteral("CSV"),
                                          .endung = QStringLiteral("csv"),
                                          .fenster = fensterkennung::vertretungsExport},
                                         &Vertretungsexport::csvDatei};
    if (inSchritten)
        csv.schritte = &Vertretungsexport::csvSchritte;
    VertretungsExportfenster fenster(GrosseSchule::instanz().schule(), {csv});
    fenster.show();
    QApplication::processEvents();
    const QString pfad = GrosseSchule::instanz().pfad(QStringLiteral("vertretungen.csv"));
    double stau = 0;
    for (auto _ : state) {
        Staumesser messer;
        if (!fenster.exportiereNach(pfad))
            state.SkipWithError("the file was not written");
        QApplication::processEvents();
        stau = std::max(stau, messer.laengsterMs());
    }
    QFile datei(pfad);
    state.counters["Stau_ms"] = stau;
    state.counters["Zeilen"] = datei.open(QIODevice::ReadOnly) ? static_cast<double>(datei.readAll().count('\n')) : 0;
}

Druckoptionen lehrerplanOptionen()
{
    for (const Druckart& d : druckarten())
        if (*d.kennung == fensterkennung::lePlnDruck && d.optionen)
            return Druckoptionen(*d.optionen);
    return Druckoptionen(*druckarten().front().optionen);
}

QPushButton* knopf(QWidget& fenster, const QString& text)
{
    for (QPushButton* k : fenster.findChildren<QPushButton*>())
        if (k->text() == text)
            return k;
    return nullptr;
}

// Whether the preview now open shows its first page.
bool ersteSeiteDa()
{
    const auto* vorschau = qobject_cast<Druckvorschau*>(QApplication::activeModalWidget());
    return vorschau && vorschau->isVisible() && vorschau->gezeichnet() > 0;
}

struct Vorschaulauf {
    // The longest stall from the click until the preview was closed, and the time from the click
    // until its first page was drawn.
    double stau = 0;
    double erste = 0;
};

// Clicks the preview button of a teacher plan dialog on the large school, once per iteration, and
// hands the preview to `offen` from its own event loop once its first page is drawn; the preview
// is closed after.
Vorschaulauf mitVorschau(benchmark::State& state, const std::function<void(Druckvorschau&)>& offen)
{
    anwendung();
    Schule* s = GrosseSchule::instanz().schule();
    Wochenplandialog dialog(s, 1, nullptr, lehrerplanOptionen());
    dialog.show();
    QApplication::processEvents();
    QPushButton* vorschauKnopf = knopf(dialog, QStringLiteral("Vorschau…"));
    Vorschaulauf lauf;
    if (!vorschauKnopf) {
        state.SkipWithError("no preview button");
        return lauf;
    }
    for (auto _ : state) {
        Staumesser messer;
        QElapsedTimer uhr;
        uhr.start();
        // Polled from the preview's own event loop.
        QTimer pruefer;
        pruefer.setInterval(1);
        QObject::connect(&pruefer, &QTimer::timeout, [&] {
            if (!ersteSeiteDa())
                return;
            lauf.erste = std::max(lauf.erste, static_cast<double>(uhr.nsecsElapsed()) / 1e6);
            pruefer.stop();
            auto* vorschau = qobject_cast<Druckvorschau*>(QApplication::activeModalWidget());
            offen(*vorschau);
            vorschau->close();
        });
        pruefer.start();
        vorschauKnopf->click();
        QApplication::processEvents();
        lauf.stau = std::max(lauf.stau, messer.laengsterMs());
    }
    return lauf;
}

void vorschau(benchmark::State& state)
{
    const Vorschaulauf lauf = mitVorschau(state, [](Druckvorschau&) {});
    state.counters["Stau_ms"] = lauf.stau;
    state.counters["ErsteSeite_ms"] = lauf.erste;
}

void vorschauDruck(benchmark::State& state)
{
    anwendung();
    QPrinter& drucker = Druckeinrichtung::drucker();
    const QPageLayout vorher = drucker.pageLayout();
    QTemporaryDir ordner(GrosseSchule::instanz().pfad(QStringLiteral("druckXXXXXX")));
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(ordner.filePath(QStringLiteral("vorschau.pdf")));
    double stau = 0, dauer = 0;
    int seiten = 0;
    const Vorschaulauf lauf = mitVorschau(state, [&](Druckvorschau& vorschau) {
        vorschau.setzeAusrichtung(QPageLayout::Landscape);
        QElapsedTimer uhr;
        uhr.start();
        Staumesser messer;
        vorschau.druckeJetzt();
        stau = std::max(stau, messer.laengsterMs());
        dauer = std::max(dauer, static_cast<double>(uhr.nsecsElapsed()) / 1e6);
        seiten = vorschau.seiten();
        vorschau.setzeAusrichtung(vorher.orientation());
    });
    drucker.setOutputFormat(QPrinter::NativeFormat);
    drucker.setPageLayout(vorher);
    state.counters["Stau_ms"] = stau;
    state.counters["Druck_ms"] = dauer;
    state.counters["ErsteSeite_ms"] = lauf.erste;
    state.counters["Seiten"] = seiten;
}

} // namespace

void registriereLangeArbeitBenchmarks()
{
    benchmark::RegisterBenchmark("Fenster/HtmlSeite", htmlSeite)->Unit(benchmark::kMillisecond)->Iterations(3);
    benchmark::RegisterBenchmark("Fenster/Vertretungsexport", vertretungsexport, true)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(5);
    benchmark::RegisterBenchmark("Fenster/Vertretungsexport/Ganz", vertretungsexport, false)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(5);
    benchmark::RegisterBenchmark("Fenster/Vorschau", vorschau)->Unit(benchmark::kMillisecond)->Iterations(3);
    benchmark::RegisterBenchmark("Fenster/VorschauDruck", vorschauDruck)->Unit(benchmark::kMillisecond)->Iterations(3);
}
