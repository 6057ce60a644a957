// The windows on the large school through their real widgets (offscreen), each beside the same
// work without the window, every list with all its rows selected as a planner selects them:
//   Fenster/Automatik/Fuellen          refill of the automatic-placement list of all courses
//   Fenster/Automatik/Fuellen/Ohne     the courses the list shows, read without the list
//   Fenster/Kurseseite/Fuellen         refresh of the settings' course pane
//   Fenster/Kurseseite/Fuellen/Ohne    the courses the pane shows, read without the pane
//   Fenster/AlleKurse/Fuellen          one course's info changed with the list of all courses open
//   Fenster/AlleKurse/Fuellen/Ohne     the same change with no window open
//   Fenster/AlleKurse/Kopfklick        a click on the teacher header: sort, renumber, refresh
//   Fenster/AlleKurse/Kopfklick/Ohne   the same sort, renumbering and refresh of the rows alone
//   Fenster/Automatik/Widerruf         undo of the automatic placement of every course of a
//                                      cleared plan, its window open
//   Fenster/Automatik/Widerruf/Ohne    the same undo with no window open
//   Fenster/Import                     the exchange-file import over the open school through the
//                                      File menu entry's command, with a plan, an overview, the
//                                      list of all courses and the automatic-placement window
//                                      open: the windows closed, the 100 ms wait for the file
//                                      dialog to go, the progress window, the document's import
//                                      step with its load and repair passes; the counter
//                                      Gesichert_ms runs on until the autosave after it is done,
//                                      and Stau_ms is the longest stall of the event loop in all
//                                      of it (target: under 100 ms)
//   Fenster/Import/Ohne                the same import step with no window and no progress shown
//   Fenster/Bereinigung                the clean-up of a school year from its sheet, the day
//                                      window open
//   Fenster/Bereinigung/Ohne           the same deletion as one action, no window
//   Fenster/Verteilung/Zug             one lesson moved with the distribution window open
//   Fenster/Verteilung/Zug/Ohne        the same move with no window open
//   Fenster/Pruefung                   plan check 1 from its menu entry: the result window opened,
//                                      the check run in its slices from the event loop, the
//                                      findings written, the window drawn and closed; the longest
//                                      turn of the event loop is the counter Schritt_ms
//   Fenster/Pruefung/Ohne              the same check item by item, no window

#include "Anwendung.h"
#include "Austauschdatei.h"
#include "Deputatsspalte.h"
#include "GrosseSchule.h"
#include "Pendel.h"
#include "Staumesser.h"

#include "AlleKurseFenster.h"
#include "AutomatikFenster.h"
#include "Automatiklauf.h"
#include "Bereinigung.h"
#include "Bereinigungsblatt.h"
#include "Deputatsansicht.h"
#include "Deputatsmodell.h"
#include "Austauschdialoge.h"
#include "Datenaustausch.h"
#include "Dokument.h"
#include "Elementliste.h"
#include "Fensterkennung.h"
#include "Fenstermenge.h"
#include "KvlFormat.h"
#include "Kursbearbeitung.h"
#include "Kurseseite.h"
#include "Kursliste.h"
#include "NachNr.h"
#include "Planfenster.h"
#include "Planloeschung.h"
#include "Planpruefung.h"
#include "PruefenFenster.h"
#include "Records.h"
#include "Tabellenmasse.h"
#include "Uebersichtsfenster.h"
#include "Verteilungsfenster.h"
#include "VertretungenFenster.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>
#include <optional>

namespace {

// The school as the windows meet it, the application's preferences set.
Schule* schuleFuerFenster()
{
    anwendung();
    return GrosseSchule::instanz().schule();
}

void zeige(QWidget& fenster)
{
    fenster.show();
    QApplication::processEvents();
}

// --- refills with every row selected

void automatikFuellen(benchmark::State& state)
{
    Schule* s = schuleFuerFenster();
    AutomatikFenster fenster(s, s->kurse().toVector());
    zeige(fenster);
    fenster.liste()->selectAll();
    for (auto _ : state) {
        fenster.waehleArt(fenster.auswahl().art());
        QApplication::processEvents();
    }
    state.counters["Zeilen"] = fenster.liste()->rowCount();
    state.counters["Gewaehlt"] = static_cast<double>(fenster.liste()->selectionModel()->selection().size());
}

void automatikFuellenOhne(benchmark::State& state)
{
    Schule* s = schuleFuerFenster();
    Automatikauswahl auswahl(s, s->kurse().toVector());
    for (auto _ : state)
        benchmark::DoNotOptimize(auswahl.kurse());
}

void kurseseiteFuellen(benchmark::State& state)
{
    Schule* s = schuleFuerFenster();
    Kurseseite seite(s, nullptr);
    seite.zeige();
    zeige(seite);
    auto* liste = seite.findChild<Elementliste*>();
    liste->selectAll();
    for (auto _ : state) {
        seite.aktualisiere();
        QApplication::processEvents();
    }
    state.counters["Gewaehlt"] = static_cast<double>(liste->gewaehlt().size());
}

void kurseseiteFuellenOhne(benchmark::State& state)
{
    const Schule* s = schuleFuerFenster();
    for (auto _ : state)
        benchmark::DoNotOptimize(Kursliste::kurse(*s, 1, {}));
}

// A change of one course's info, alternating, as an edit in the list makes it.
void infoAendern(Kurs& k, int runde)
{
    kursbearbeitung::setzeInfo(k, runde % 2 ? QStringLiteral("Bench") : QString());
}

void alleKurseFuellen(benchmark::State& state, bool mitFenster)
{
    Schule* s = schuleFuerFenster();
    std::unique_ptr<AlleKurseFenster> fenster;
    if (mitFenster) {
        fenster = std::make_unique<AlleKurseFenster>(s);
        zeige(*fenster);
        fenster->ansicht()->selectAll();
    }
    Kurs* k = nachNr(s->kurse()).front();
    int runde = 0;
    for (auto _ : state) {
        infoAendern(*k, ++runde);
        if (fenster)
            fenster->aktualisiereJetzt();
        QApplication::processEvents();
    }
}

void kopfklick(benchmark::State& state)
{
    Schule* s = schuleFuerFenster();
    AlleKurseFenster fenster(s);
    zeige(fenster);
    fenster.ansicht()->selectAll();
    QHeaderView* kopf = fenster.ansicht()->horizontalHeader();
    const int c = spalteMitKennung(*fenster.modell(), 4);
    for (auto _ : state) {
        emit kopf->sectionClicked(c);
        fenster.aktualisiereJetzt();
        QApplication::processEvents();
    }
    state.counters["Gewaehlt"] = static_cast<double>(fenster.ansicht()->gewaehlteKurse().size());
}

void kopfklickOhne(benchmark::State& state)
{
    Schule* s = schuleFuerFenster();
    store::Context& ctx = *s->context();
    Deputatsmodell modell(*s, listenlayout::spalten(0), [s] { return nachNr(s->kurse()); });
    store::ChangeSet gehoert;
    const auto abo = ctx.subscribe([&gehoert](const store::ChangeSet& c) { gehoert = c; });
    const int c = spalteMitKennung(modell, 4);
    for (auto _ : state) {
        modell.klick(c);
        modell.aktualisiere(gehoert);
    }
}

// --- undo of automatic placement

void automatikWiderruf(benchmark::State& state, bool mitFenster)
{
    Schule* s = schuleFuerFenster();
    store::Context& ctx = *s->context();
    Planloeschung::Auftrag alles;
    alles.kurse = s->kurse().toVector();
    alles.maske.fill(true);
    alles.mitKopplung = true;
    Planloeschung::loesche(s, alles);
    std::unique_ptr<AutomatikFenster> fenster;
    if (mitFenster) {
        fenster = std::make_unique<AutomatikFenster>(s, s->kurse().toVector());
        zeige(*fenster);
        fenster->liste()->selectAll();
    }
    for (auto _ : state) {
        state.PauseTiming();
        {
            Automatiklauf lauf(s, s->kurse().toVector(), Automatiklauf::Optionen{});
            while (lauf.schritt()) {
            }
        }
        if (fenster)
            fenster->aktualisiereJetzt();
        QApplication::processEvents();
        state.ResumeTiming();
        ctx.undo();
        if (fenster)
            fenster->aktualisiereJetzt();
        QApplication::processEvents();
    }
    fenster.reset();
    ctx.undo(); // the cleared plan
    QApplication::processEvents();
}

// --- the import over the open school

// A copy of the large school opened as the program opens a document: the import writes into it.
std::unique_ptr<Dokument> geoeffneteKopie(const QTemporaryDir& ordner)
{
    const QString kopie = ordner.filePath(QStringLiteral("gross.tavo"));
    QFile::remove(kopie);
    QFile::copy(GrosseSchule::instanz().datei(), kopie);
    std::unique_ptr<Dokument> dokument = Dokument::oeffne(kopie);
    dokument->findeSchule();
    dokument->ladeDaten(QDate(2024, 3, 6));
    return dokument;
}

// The file dialogs and questions of the File menu's import, answered as a planner answers them.
class Menuedialoge : public Austauschdialoge {
public:
    explicit Menuedialoge(QString datei) : datei_(std::move(datei)) {}
    void piep() override {}
    void fehler(const QString&, const QString&) override { abgelehnt = true; }
    void hinweis(const QString&, const QString&) override {}
    bool frage(const QString&, const QString&) override { return true; }
    QString oeffnen(const Dateiwahl&) override { return datei_; }
    QString sichern(const Dateiwahl&) override { return {}; }
    bool abgelehnt = false;

private:
    QString datei_;
};

// The format the menu entry hands over, telling when its import has begun: the entry's command
// runs the import to its end in an event loop of its own, inside the turn of the loop here that
// started it, so this loop sees the flag only once the import is over.
struct KvlImportMitEnde : KvlImport {
    mutable bool fertig = false;
    std::variant<Austauschfehler, std::unique_ptr<Importschritte>> lies(QByteArrayView daten, Schule& schule,
                                                                         Austauschfortschritt& fortschritt) const override
    {
        fertig = true;
        return KvlImport::lies(daten, schule, fortschritt);
    }
};

std::vector<QPointer<QWidget>> oeffneVierFenster(Schule* s)
{
    std::vector<QPointer<QWidget>> fenster;
    fenster.emplace_back(new Planfenster(nachNr(s->lehrer()).front()));
    fenster.emplace_back(new Uebersichtsfenster(s, 1));
    fenster.emplace_back(new AlleKurseFenster(s));
    auto* automatik = new AutomatikFenster(s, s->kurse().toVector());
    fenster.emplace_back(automatik);
    for (const QPointer<QWidget>& f : fenster)
        f->show();
    QApplication::processEvents();
    automatik->liste()->selectAll();
    return fenster;
}

// From the menu entry's command to the closed progress window: the question answered, the other
// windows closed, the file read, the wait for the file dialog to go, the import with its load and
// repair passes under the progress window. The save that follows is the counter Sichern_ms.
void importUeberMenue(benchmark::State& state)
{
    anwendung();
    const QTemporaryDir ordner;
    const QString kvl = ordner.filePath(QStringLiteral("gross.kvl"));
    {
        QFile datei(kvl);
        if (!datei.open(QIODevice::WriteOnly) || datei.write(grosseDatei()) != grosseDatei().size()) {
            state.SkipWithError("cannot write the exchange file");
            return;
        }
    }
    double gesichert = 0, stau = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<Dokument> dokument = geoeffneteKopie(ordner);
        QMainWindow haupt;
        haupt.setObjectName(fensterkennung::hauptfenster);
        haupt.setWindowTitle(QStringLiteral("gross"));
        haupt.show();
        auto* austausch = new Datenaustausch(*dokument, &haupt);
        auto dialoge = std::make_unique<Menuedialoge>(kvl);
        Menuedialoge& antworten = *dialoge;
        austausch->setzeDialoge(std::move(dialoge));
        const std::vector<QPointer<QWidget>> fenster = oeffneVierFenster(dokument->schule());
        const auto format = std::make_shared<KvlImportMitEnde>();
        QElapsedTimer uhr;
        uhr.start();
        std::optional<Staumesser> messer;
        messer.emplace();
        state.ResumeTiming();
        austausch->importiere(format);
        while (!format->fertig)
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
        state.PauseTiming();
        if (antworten.abgelehnt || std::any_of(fenster.begin(), fenster.end(), [](const auto& f) { return !f.isNull(); }))
            state.SkipWithError("the file was refused or a window stayed open");
        // The autosave the import's change starts, from the event loop as in the program.
        while (dokument->hatAenderungen())
            QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        gesichert = std::max(gesichert, static_cast<double>(uhr.nsecsElapsed()) / 1e6);
        stau = std::max(stau, messer->laengsterMs());
        messer.reset();
        dokument.reset();
        state.ResumeTiming();
    }
    state.counters["Gesichert_ms"] = gesichert;
    state.counters["Stau_ms"] = stau;
}

// The document's import step alone, as the menu entry runs it, with no window and no progress.
void importOhneFenster(benchmark::State& state)
{
    anwendung();
    const QByteArray& d = grosseDatei();
    const QTemporaryDir ordner;
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<Dokument> dokument = geoeffneteKopie(ordner);
        state.ResumeTiming();
        OhneFortschritt still;
        if (dokument->importiere(KvlImport(), d, still, QDate(2024, 3, 6)))
            state.SkipWithError("the file was refused");
        state.PauseTiming();
        dokument.reset();
        state.ResumeTiming();
    }
}

// --- the clean-up of a school year

void bereinigung(benchmark::State& state, bool mitFenster)
{
    Schule* s = schuleFuerFenster();
    store::Context& ctx = *s->context();
    const auto [erster, letzter] = GrosseSchule::instanz().geschichte();
    const QDate heute = erster.addDays(365);
    for (auto _ : state) {
        state.PauseTiming();
        QPointer<VertretungenFenster> tag;
        if (mitFenster) {
            tag = new VertretungenFenster(s, letzter);
            ctx.service<Fenstermenge>().anmelden(s, tag, fensterkennung::vertretungen);
            zeige(*tag);
        }
        Bereinigung b(s, heute, 1);
        state.counters["Datensaetze"] = b.anzahl();
        state.ResumeTiming();
        if (mitFenster) {
            Bereinigungsblatt blatt(s, std::move(b), nullptr);
            blatt.show();
            blatt.starte();
            QApplication::processEvents();
        } else {
            store::Context::Action aktion(ctx, QStringLiteral("Vertretungsbemerkungen, Vertretungen und Fehlzeiten löschen"));
            b.loesche();
        }
        state.PauseTiming();
        ctx.undo();
        delete tag.data();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}

// --- a drag with the distribution window open

void verteilungZug(benchmark::State& state, bool mitFenster)
{
    Schule* s = schuleFuerFenster();
    static const Pendel p = Pendel::erstesIn(s->kurse().toVector(), s);
    if (!p.setzung) {
        state.SkipWithError("no free move in the school");
        return;
    }
    std::unique_ptr<Verteilungsfenster> fenster;
    if (mitFenster) {
        fenster = std::make_unique<Verteilungsfenster>(s);
        zeige(*fenster);
    }
    const Planstand stand = Planstand::von(s, false);
    for (auto _ : state) {
        if (!p.ziehe(stand)) {
            state.SkipWithError("the move did not happen");
            break;
        }
        if (fenster) {
            fenster->aktualisiereJetzt();
            fenster->repaint();
        }
        QApplication::processEvents();
    }
}

// --- plan check 1 with its window

// Check 1 adds rooms to courses; the next round and the other cases see the school as it was.
void raeumeZuruecknehmen(store::Context& ctx)
{
    if (ctx.canUndo() && ctx.undoName() == QStringLiteral("Räume ergänzen"))
        ctx.undo();
}

// Every turn of the event loop from the menu entry to the closed window, as a planner meets them.
double pruefeImFenster(Schule* s)
{
    double laengster = 0;
    QElapsedTimer uhr;
    const auto schritt = [&] {
        laengster = std::max(laengster, static_cast<double>(uhr.nsecsElapsed()) / 1e6);
        uhr.start();
        QApplication::processEvents();
    };
    uhr.start();
    QPointer<PruefenFenster> fenster = new PruefenFenster(s, 1);
    fenster->show();
    schritt();
    fenster->starte();
    while (fenster->laeuft())
        schritt();
    schritt();
    fenster->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    schritt();
    return laengster;
}

void pruefung(benchmark::State& state, bool mitFenster)
{
    Schule* s = schuleFuerFenster();
    double laengster = 0;
    for (auto _ : state) {
        if (mitFenster) {
            laengster = std::max(laengster, pruefeImFenster(s));
        } else {
            Planpruefung p(s, 1);
            QStringList zeilen;
            while (!p.fertig())
                p.naechster(zeilen);
            benchmark::DoNotOptimize(zeilen.size());
        }
        state.PauseTiming();
        raeumeZuruecknehmen(*s->context());
        state.ResumeTiming();
    }
    if (mitFenster)
        state.counters["Schritt_ms"] = laengster;
}

} // namespace

void registriereFensterBenchmarks()
{
    const auto ms = benchmark::kMillisecond;
    benchmark::RegisterBenchmark("Fenster/Automatik/Fuellen", automatikFuellen)->Unit(ms);
    benchmark::RegisterBenchmark("Fenster/Automatik/Fuellen/Ohne", automatikFuellenOhne)->Unit(ms);
    benchmark::RegisterBenchmark("Fenster/Kurseseite/Fuellen", kurseseiteFuellen)->Unit(ms);
    benchmark::RegisterBenchmark("Fenster/Kurseseite/Fuellen/Ohne", kurseseiteFuellenOhne)->Unit(ms);
    benchmark::RegisterBenchmark("Fenster/AlleKurse/Fuellen", alleKurseFuellen, true)->Unit(ms);
    benchmark::RegisterBenchmark("Fenster/AlleKurse/Fuellen/Ohne", alleKurseFuellen, false)->Unit(ms);
    benchmark::RegisterBenchmark("Fenster/AlleKurse/Kopfklick", kopfklick)->Unit(ms);
    benchmark::RegisterBenchmark("Fenster/AlleKurse/Kopfklick/Ohne", kopfklickOhne)->Unit(ms);
    benchmark::RegisterBenchmark("Fenster/Automatik/Widerruf", automatikWiderruf, true)->Unit(ms)->Iterations(5);
    benchmark::RegisterBenchmark("Fenster/Automatik/Widerruf/Ohne", automatikWiderruf, false)->Unit(ms)->Iterations(5);
    benchmark::RegisterBenchmark("Fenster/Import", importUeberMenue)->Unit(ms)->Iterations(3);
    benchmark::RegisterBenchmark("Fenster/Import/Ohne", importOhneFenster)->Unit(ms)->Iterations(3);
    benchmark::RegisterBenchmark("Fenster/Bereinigung", bereinigung, true)->Unit(ms)->Iterations(3);
    benchmark::RegisterBenchmark("Fenster/Bereinigung/Ohne", bereinigung, false)->Unit(ms)->Iterations(3);
    benchmark::RegisterBenchmark("Fenster/Verteilung/Zug", verteilungZug, true)->Unit(ms);
    benchmark::RegisterBenchmark("Fenster/Verteilung/Zug/Ohne", verteilungZug, false)->Unit(ms);
    benchmark::RegisterBenchmark("Fenster/Pruefung", pruefung, true)->Unit(ms)->Iterations(5);
    benchmark::RegisterBenchmark("Fenster/Pruefung/Ohne", pruefung, false)->Unit(ms)->Iterations(5);
}
