// The plan windows on the large school, each case beside its baseline from the same run:
//   Planfenster/Woche                 one teacher's week, 7 days by 16 periods, drawn by the cell painter
//   Planfenster/Woche/Rechtecke       as many plain rectangles of the same size
//   Planfenster/Uebersicht            the teacher overview: every cell of every teacher
//   Planfenster/Uebersicht/Rechtecke  as many plain rectangles
//   Planfenster/Zug                   one move with seven plan windows and three overviews open, their
//                                     refresh and repaint included
//   Planfenster/Zug/OhneFenster       the same move with no window open

#include "Anwendung.h"
#include "GrosseSchule.h"
#include "Pendel.h"

#include "Bildzeichner.h"
#include "Einstellungen.h"
#include "NachNr.h"
#include "Planfenster.h"
#include "Planraster.h"
#include "Records.h"
#include "Schriften.h"
#include "Uebersichtsfenster.h"
#include "Zellzeichner.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

Zellstil stil(const Schule* schule)
{
    Zellstil s;
    s.schrift = Schriften::schrift(schule->planSchrift());
    s.zeilenHoehe = Bildzeichner::planHoehe(schule, s.schrift);
    s.spaltenBreite = schule->planBreite();
    return s;
}

QSize zellGroesse(const Zellstil& s)
{
    return QSize(std::max(static_cast<int>(s.spaltenBreite * 2), 30), std::max(static_cast<int>(s.zeilenHoehe), 15));
}

// The teacher with the most lessons in the version being edited.
Lehrer* vollsterLehrer(const Schule* schule)
{
    Lehrer* voll = nullptr;
    std::size_t meiste = 0;
    for (Lehrer* l : nachNr(schule->lehrer())) {
        std::size_t n = 0;
        for (const Kurs* k : l->alleKurse())
            n += k->aktuelleSetzungen().size();
        if (n > meiste) {
            meiste = n;
            voll = l;
        }
    }
    return voll;
}

std::vector<std::unique_ptr<Planraster>> lehrerRaster(const Schule* schule, int tage, int stunden)
{
    std::vector<std::unique_ptr<Planraster>> raster;
    for (Lehrer* l : nachNr(schule->lehrer())) {
        raster.push_back(std::make_unique<Planraster>(l, tage, stunden));
        raster.back()->fuelle();
    }
    return raster;
}

// Every slot of the plans, column by column, the painter's work or a plain rectangle.
void zeichne(benchmark::State& state, const std::vector<std::unique_ptr<Planraster>>& raster, bool rechtecke)
{
    const Zellstil s = stil(GrosseSchule::instanz().schule());
    const QSize z = zellGroesse(s);
    const int zeilen = raster.front()->anzahl();
    QImage bild(static_cast<int>(raster.size()) * (z.width() + 1), zeilen * (z.height() + 1),
                QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter maler(&bild);
        for (std::size_t sp = 0; sp < raster.size(); ++sp)
            for (int i = 0; i < zeilen; ++i) {
                const QRectF r(static_cast<double>(sp) * (z.width() + 1), i * (z.height() + 1), z.width(), z.height());
                if (rechtecke)
                    maler.fillRect(r, Zellzeichner::freiFarbe());
                else
                    Zellzeichner::zeichneSlot(maler, r, raster[sp]->zelle(i).angezeigte(), raster[sp]->art(),
                                              raster[sp]->gesperrt(i), false, s, false);
            }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(raster.size()) * zeilen);
}

void woche(benchmark::State& state, bool rechtecke)
{
    anwendung();
    std::vector<std::unique_ptr<Planraster>> raster;
    raster.push_back(std::make_unique<Planraster>(vollsterLehrer(GrosseSchule::instanz().schule()), 7, 16));
    raster.back()->fuelle();
    zeichne(state, raster, rechtecke);
}

void uebersicht(benchmark::State& state, bool rechtecke)
{
    anwendung();
    const Schule* schule = GrosseSchule::instanz().schule();
    zeichne(state, lehrerRaster(schule, schule->maximaleTage(), 10),
            rechtecke);
}

// Seven plan windows (the lesson's teacher and classes first, then other teachers) and the three
// overviews, shown as a planner would have them.
std::vector<std::unique_ptr<Plangitterfenster>> zehnFenster(Schule* schule, const Setzung* s)
{
    std::vector<Planelement*> elemente;
    for (Lehrer* l : s->kurs()->lehrer())
        elemente.push_back(l);
    for (Klasse* k : s->kurs()->klassen())
        elemente.push_back(k);
    for (Lehrer* l : nachNr(schule->lehrer()))
        if (elemente.size() < 7 && std::find(elemente.begin(), elemente.end(), l) == elemente.end())
            elemente.push_back(l);
    std::vector<std::unique_ptr<Plangitterfenster>> fenster;
    for (Planelement* e : elemente)
        fenster.push_back(std::make_unique<Planfenster>(e));
    for (int art : {1, 2, 5})
        fenster.push_back(std::make_unique<Uebersichtsfenster>(schule, art));
    for (const auto& f : fenster)
        f->show();
    QApplication::processEvents();
    return fenster;
}

void zug(benchmark::State& state, bool mitFenstern)
{
    anwendung();
    Schule* schule = GrosseSchule::instanz().schule();
    // A lesson of the fullest teacher.
    static const Pendel p = Pendel::erstesIn(vollsterLehrer(schule)->alleKurse(), schule);
    if (!p.setzung) {
        state.SkipWithError("no free move in the school");
        return;
    }
    std::vector<std::unique_ptr<Plangitterfenster>> fenster;
    if (mitFenstern)
        fenster = zehnFenster(schule, p.setzung);
    const Planstand stand = Planstand::von(schule, false);
    // Each run of the case goes on from where the last one left the lesson.
    for (auto _ : state) {
        if (!p.ziehe(stand)) {
            state.SkipWithError("the move did not happen");
            break;
        }
        for (const auto& f : fenster)
            f->aktualisiereJetzt();
        if (mitFenstern)
            QApplication::processEvents();
    }
}

} // namespace

BENCHMARK_CAPTURE(woche, painter, false)->Name("Planfenster/Woche")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(woche, rechtecke, true)->Name("Planfenster/Woche/Rechtecke")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(uebersicht, painter, false)->Name("Planfenster/Uebersicht")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(uebersicht, rechtecke, true)->Name("Planfenster/Uebersicht/Rechtecke")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(zug, fenster, true)->Name("Planfenster/Zug")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(zug, ohne, false)->Name("Planfenster/Zug/OhneFenster")->Unit(benchmark::kMicrosecond);
