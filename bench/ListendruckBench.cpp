// The list prints on the large school, each beside a baseline from the same run:
//   Druck/Deputate/Store   every course of the school with its lessons taught over a school year
//                          (the statistics column) to PDF: snapshot, pagination, drawing
//   Druck/Deputate/Texte   as many plain texts on as many pages, without the school

#include "Anwendung.h"
#include "Druckbasis.h"
#include "GrosseSchule.h"

#include "Deputatdruck.h"
#include "Druckausgabe.h"
#include "Druckgrundlage.h"
#include "Einstellungen.h"
#include "Records.h"
#include "Textmass.h"

#include <QPainter>
#include <QPdfWriter>

#include <benchmark/benchmark.h>

namespace {

std::unique_ptr<Deputatdruck> alleKurse()
{
    Einstellungen::instanz().setze(praef::depStatistikVon, QDate(2023, 8, 1));
    Einstellungen::instanz().setze(praef::depStatistikBis, QDate(2024, 7, 31));
    GrosseSchule::instanz().regelnAusEinstellungen();
    const Schule& schule = *GrosseSchule::instanz().schule();
    const Schriftmass mass(Druckgrundlage::druckSchrift(schule));
    Deputatoptionen o;
    o.mitStatistik = o.mitInfo = o.mitFarbe = true;
    return Deputatdruck::erstelle(schule, 6, {}, o, grundlage(schule), mass);
}

// The texts a page of the list draws: its head, the column titles and every cell of its rows.
long texte(const Deputatdruck& d)
{
    long n = 0;
    for (const Deputatdruck::Reihe& r : d.bloecke().front().reihen)
        n += 6 + r.lehrer.size() + r.klassen.size() + r.raeume.size();
    return n + d.seiten() * 11L;
}

void deputate(benchmark::State& state, bool baseline)
{
    anwendung();
    const QString pfad = GrosseSchule::instanz().pfad(QStringLiteral("deputate.pdf"));
    int seiten = 0;
    for (auto _ : state) {
        QPdfWriter pdf(pfad);
        pdf.setPageLayout(Druckausgabe::standardSeite());
        if (!baseline) {
            auto d = alleKurse();
            Druckausgabe::drucke(*d, pdf);
            seiten = d->seiten();
            continue;
        }
        state.PauseTiming();
        auto d = alleKurse();
        d->plane(QRectF(QPointF(), pdf.pageLayout().paintRectPoints().size()));
        seiten = d->seiten();
        const long proSeite = texte(*d) / seiten;
        state.ResumeTiming();
        QPainter p(&pdf);
        p.scale(pdf.logicalDpiX() / 72.0, pdf.logicalDpiY() / 72.0);
        for (int s = 0; s < seiten; ++s) {
            if (s > 0)
                pdf.newPage();
            for (long i = 0; i < proSeite; ++i)
                p.drawText(QRectF((i % 10) * 50, (i / 10) * 12 % 800, 50, 12), Qt::AlignLeft, QStringLiteral("Ma"));
        }
    }
    state.counters["Seiten"] = seiten;
}

void deputateStore(benchmark::State& s) { deputate(s, false); }
void deputateTexte(benchmark::State& s) { deputate(s, true); }

} // namespace

BENCHMARK(deputateStore)->Name("Druck/Deputate/Store")->Unit(benchmark::kMillisecond);
BENCHMARK(deputateTexte)->Name("Druck/Deputate/Texte")->Unit(benchmark::kMillisecond);
