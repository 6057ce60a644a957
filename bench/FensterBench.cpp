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
//   Fenster/Import                     the exchange-file import over the open school, with a plan,
//                                      an overview, the list of all courses and the
//                                      automatic-placement window open, as the program runs it
//                                      (the windows closed first, the progress window shown, the
//                                      document's import step with its load and repair passes)
//   Fenster/Import/Ohne                the same import step with no window and no progress shown
//   Fenster/Bereinigung                the clean-up of a school year from its sheet, the day
//                                      window open
//   Fenster/Bereinigung/Ohne           the same deletion as one action, no window
//   Fenster/Verteilung/Zug             one lesson moved with the distribution window open
//   Fenster/Verteilung/Zug/Ohne        the same move with no window open

#include "Anwendung.h"
#include "GrosseSchule.h"

#include "AlleKurseFenster.h"
#include "AutomatikFenster.h"
#include "Automatiklauf.h"
#include "Bereinigung.h"
#include "Bereinigungsblatt.h"
#include "Blatt.h"
#include "Deputatsansicht.h"
#include "Deputatsmodell.h"
#include "Dokument.h"
#include "Elementliste.h"
#include "Fensterkennung.h"
#include "Fenstermenge.h"
#include "Fortschrittsanzeige.h"
#include "KvlAbbild.h"
#include "KvlFormat.h"
#include "KvlSchreiber.h"
#include "Kursbearbeitung.h"
#include "Kurseseite.h"
#include "Kursliste.h"
#include "NachNr.h"
#include "Planaktionen.h"
#include "Planfenster.h"
#include "Planloeschung.h"
#include "Records.h"
#include "Tabellenmasse.h"
#include "Uebersichtsfenster.h"
#include "Verteilungsfenster.h"
#include "VertretungenFenster.h"

#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

Schule* schule()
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
    Schule* s = schule();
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
    Schule* s = schule();
    Automatikauswahl auswahl(s, s->kurse().toVector());
    for (auto _ : state)
        benchmark::DoNotOptimize(auswahl.kurse());
}

void kurseseiteFuellen(benchmark::State& state)
{
    Schule* s = schule();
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
    const Schule* s = schule();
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
    Schule* s = schule();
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

int spalte(const Deputatsmodell& m, int id)
{
    for (int c = 0; c < m.columnCount(); ++c)
        if (m.spalte(c) == id)
            return c;
    return 0;
}

void kopfklick(benchmark::State& state)
{
    Schule* s = schule();
    AlleKurseFenster fenster(s);
    zeige(fenster);
    fenster.ansicht()->selectAll();
    QHeaderView* kopf = fenster.ansicht()->horizontalHeader();
    const int c = spalte(*fenster.modell(), 4);
    for (auto _ : state) {
        emit kopf->sectionClicked(c);
        fenster.aktualisiereJetzt();
        QApplication::processEvents();
    }
    state.counters["Gewaehlt"] = static_cast<double>(fenster.ansicht()->gewaehlteKurse().size());
}

void kopfklickOhne(benchmark::State& state)
{
    Schule* s = schule();
    store::Context& ctx = *s->context();
    Deputatsmodell modell(*s, listenlayout::spalten(0), [s] { return nachNr(s->kurse()); });
    store::ChangeSet gehoert;
    const auto abo = ctx.subscribe([&gehoert](const store::ChangeSet& c) { gehoert = c; });
    const int c = spalte(modell, 4);
    for (auto _ : state) {
        modell.klick(c);
        modell.aktualisiere(gehoert);
    }
}

// --- undo of automatic placement

void automatikWiderruf(benchmark::State& state, bool mitFenster)
{
    Schule* s = schule();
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

const QByteArray& grosseDatei()
{
    static const QByteArray d = KvlSchreiber::schreibe(KvlAbbild::von(*GrosseSchule::instanz().schule()));
    return d;
}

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

void import(benchmark::State& state, bool mitFenstern)
{
    anwendung();
    const QByteArray& d = grosseDatei();
    const QTemporaryDir ordner;
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<Dokument> dokument = geoeffneteKopie(ordner);
        Schule* s = dokument->schule();
        std::vector<QPointer<QWidget>> fenster;
        if (mitFenstern) {
            fenster.emplace_back(new Planfenster(nachNr(s->lehrer()).front()));
            fenster.emplace_back(new Uebersichtsfenster(s, 1));
            fenster.emplace_back(new AlleKurseFenster(s));
            auto* automatik = new AutomatikFenster(s, s->kurse().toVector());
            fenster.emplace_back(automatik);
            for (const QPointer<QWidget>& f : fenster)
                f->show();
            QApplication::processEvents();
            automatik->liste()->selectAll();
        }
        state.ResumeTiming();
        // As the program does: the windows of the school it replaces close first, and are gone
        // when the import starts from the event loop; the import ends with the load and repair passes.
        for (const QPointer<QWidget>& f : fenster)
            if (f)
                f->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        std::optional<Austauschfehler> fehler;
        if (mitFenstern) {
            Fortschrittsanzeige anzeige;
            fehler = dokument->importiere(KvlImport(), d, anzeige, QDate(2024, 3, 6));
        } else {
            OhneFortschritt still;
            fehler = dokument->importiere(KvlImport(), d, still, QDate(2024, 3, 6));
        }
        QApplication::processEvents();
        if (fehler)
            state.SkipWithError("the file was refused");
        state.PauseTiming();
        dokument.reset();
        state.ResumeTiming();
    }
}

// --- the clean-up of a school year

void bereinigung(benchmark::State& state, bool mitFenster)
{
    Schule* s = schule();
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

// A lesson of the first course that moves alone between two free cells.
struct Pendel {
    Setzung* setzung = nullptr;
    std::array<std::pair<int, int>, 2> zellen{};
};

Pendel waehlePendel(const Schule* s)
{
    for (Kurs* k : nachNr(s->kurse()))
        for (Setzung* z : nachNr(k->aktuelleSetzungen())) {
            Pendel p{z, {}};
            std::size_t gefunden = 0;
            for (int zelle = 0; zelle < 50 && gefunden < 2; ++zelle) {
                const int t = zelle / 10 + 1, stunde = zelle % 10 + 1;
                if ((t != z->tag() || stunde != z->stunde()) &&
                    !planaktion::konfliktfreieQuellen({z}, nullptr, t, stunde, false, Planstand::von(s, false)).empty())
                    p.zellen[gefunden++] = {t, stunde};
            }
            if (gefunden == 2)
                return p;
        }
    return {};
}

struct OhneFrage : Rueckfrage {
    int frage(const Blatt&) override { return antwort::abbrechen; }
};

void verteilungZug(benchmark::State& state, bool mitFenster)
{
    Schule* s = schule();
    static const Pendel p = waehlePendel(s);
    if (!p.setzung) {
        state.SkipWithError("no free move in the school");
        return;
    }
    std::unique_ptr<Verteilungsfenster> fenster;
    if (mitFenster) {
        fenster = std::make_unique<Verteilungsfenster>(s);
        zeige(*fenster);
    }
    OhneFrage frage;
    const Planstand stand = Planstand::von(s, false);
    std::size_t ziel = std::make_pair(p.setzung->tag(), p.setzung->stunde()) == p.zellen[0] ? 1 : 0;
    for (auto _ : state) {
        const auto [t, stunde] = p.zellen[ziel];
        if (planaktion::verschieben({p.setzung, t, stunde, false}, frage, stand) != planaktion::Ausgang::ausgefuehrt) {
            state.SkipWithError("the move did not happen");
            break;
        }
        if (fenster) {
            fenster->aktualisiereJetzt();
            fenster->repaint();
        }
        QApplication::processEvents();
        ziel = 1 - ziel;
    }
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
    benchmark::RegisterBenchmark("Fenster/Import", import, true)->Unit(ms)->Iterations(3);
    benchmark::RegisterBenchmark("Fenster/Import/Ohne", import, false)->Unit(ms)->Iterations(3);
    benchmark::RegisterBenchmark("Fenster/Bereinigung", bereinigung, true)->Unit(ms)->Iterations(3);
    benchmark::RegisterBenchmark("Fenster/Bereinigung/Ohne", bereinigung, false)->Unit(ms)->Iterations(3);
    benchmark::RegisterBenchmark("Fenster/Verteilung/Zug", verteilungZug, true)->Unit(ms);
    benchmark::RegisterBenchmark("Fenster/Verteilung/Zug/Ohne", verteilungZug, false)->Unit(ms);
}
