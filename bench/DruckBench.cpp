// The prints on the large school, each beside a baseline from the same run:
//   Druck/Lehrerplaene/Store         every teacher's week plan to PDF: snapshot, pagination, drawing
//   Druck/Lehrerplaene/Rechtecke     the same count of pages with as many plain rectangles and texts
//   Druck/Lehreruebersicht/Store     the whole teacher overview to PDF
//   Druck/Lehreruebersicht/Rechtecke as many plain rectangles and texts on as many pages
//   Druck/Vorschau/ErsteSeite        what the preview waits for before its first page: the snapshot,
//                                    the pagination and page 1 drawn
//   Druck/RiesigeZeiten/Store        eight teacher plans whose period labels hold half a million
//                                    characters each, to PDF
//   Druck/RiesigeZeiten/Kurz         the same eight plans with the school's own labels

#include "Anwendung.h"
#include "Druckbasis.h"
#include "GrosseSchule.h"

#include "Druckausgabe.h"
#include "Druckgrundlage.h"
#include "NachNr.h"
#include "Rasterdruck.h"
#include "Records.h"
#include "Uebersichtsdruck.h"
#include "Wochenplandruck.h"

#include <QImage>
#include <QPainter>
#include <QPdfWriter>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

std::vector<Planelement*> lehrer(const Schule& schule)
{
    std::vector<Planelement*> l;
    for (Lehrer* x : nachNr(schule.lehrer()))
        l.push_back(x);
    return l;
}

// Class, subject and room, stacked, in course colours: a planner's usual teacher plans.
std::unique_ptr<Wochenplandruck> lehrerplaene()
{
    const Schule& schule = *GrosseSchule::instanz().schule();
    Wochenplanoptionen o;
    o.mitPartner = o.mitFa = o.mitZweitem = o.allePlaene = o.mitFarbe = o.mitSeite = true;
    return Wochenplandruck::erstelle(1, lehrer(schule), {1, schule.maximaleTage(), 1, 10}, o, grundlage(schule));
}

// Eight of those plans; with every period label as long as a document may keep it, or as it is.
std::unique_ptr<Wochenplandruck> achtPlaene(bool riesig)
{
    const Schule& schule = *GrosseSchule::instanz().schule();
    std::vector<Planelement*> acht = lehrer(schule);
    acht.resize(8);
    Druckgrundlage g = grundlage(schule);
    if (riesig)
        for (QString& zeit : g.zeitTexte)
            zeit = QString(500000, QLatin1Char('Z'));
    Wochenplanoptionen o;
    o.mitPartner = o.mitFa = o.mitZweitem = o.allePlaene = o.mitFarbe = o.mitSeite = true;
    return Wochenplandruck::erstelle(1, acht, {1, schule.maximaleTage(), 1, 10}, o, std::move(g));
}

std::unique_ptr<Rasterdruck> lehreruebersicht()
{
    const Schule& schule = *GrosseSchule::instanz().schule();
    Uebersichtsoptionen o;
    o.mitKl = o.mitFa = o.mitRa = true;
    o.mitFarbe = true;
    return Uebersichtsdruck::erstelle(1, lehrer(schule), {1, schule.maximaleTage(), 1, 10}, o, grundlage(schule));
}

// What a print draws: its outlined boxes and its texts.
struct Zaehlung {
    long rechtecke = 0;
    long texte = 0;
};

long zelltexte(const Druckzelle& z)
{
    long n = 0;
    for (const Druckzeile& zeile : z.zeilen)
        for (const Druckfeld& f : zeile.felder)
            n += f.text.isEmpty() ? 0 : 1;
    return n;
}

Zaehlung zaehle(const Wochenplandruck& d, const Planbereich& b)
{
    Zaehlung z;
    for (const auto& plan : d.plaene()) {
        z.rechtecke += (b.tage() + 1) * (b.stunden() + 1);
        z.texte += 2 + b.tage() + b.stunden();
        for (const Druckzelle& c : plan.zellen)
            z.texte += zelltexte(c);
    }
    return z;
}

Zaehlung zaehle(const Rasterdruck& d, const Planbereich& b)
{
    Zaehlung z;
    for (const auto& seite : d.seitenplan()) {
        const long zeilen = (seite.bisTag - seite.vonTag + 1) * b.stunden();
        z.rechtecke += zeilen * (seite.endeSpalte - seite.ersteSpalte + 1);
        z.texte += 2 + 2 * zeilen + (seite.endeSpalte - seite.ersteSpalte);
    }
    for (const auto& spalte : d.aufbau().spalten)
        for (const Druckzelle& c : spalte.zellen)
            z.texte += zelltexte(c);
    return z;
}

// The same pages with as many plain rectangles and short texts, spread evenly.
void rechtecke(QPagedPaintDevice& pdf, int seiten, const Zaehlung& zahl)
{
    QPainter p(&pdf);
    p.scale(pdf.logicalDpiX() / 72.0, pdf.logicalDpiY() / 72.0);
    QFont f = p.font();
    f.setPointSizeF(10 * 72.0 / pdf.logicalDpiY());
    p.setFont(f);
    for (int s = 0; s < seiten; ++s) {
        if (s > 0)
            pdf.newPage();
        for (long i = 0; i < zahl.rechtecke / seiten; ++i)
            p.drawRect(QRectF((i % 20) * 25, (i / 20) * 12 % 800, 25, 12));
        for (long i = 0; i < zahl.texte / seiten; ++i)
            p.drawText(QRectF((i % 20) * 25, (i / 20) * 12 % 800, 25, 12), Qt::AlignCenter, QStringLiteral("5a"));
    }
}

template <class Machen>
void alsPdfOderRechtecke(benchmark::State& state, Machen machen, bool baseline)
{
    anwendung();
    const QString pfad = GrosseSchule::instanz().pfad(QStringLiteral("druck.pdf"));
    int seiten = 0;
    for (auto _ : state) {
        QPdfWriter pdf(pfad);
        pdf.setPageLayout(Druckausgabe::standardSeite());
        if (baseline) {
            state.PauseTiming();
            auto d = machen();
            d->plane(QRectF(QPointF(), pdf.pageLayout().paintRectPoints().size()));
            seiten = d->seiten();
            const Zaehlung zahl = zaehle(*d, Planbereich{1, GrosseSchule::instanz().schule()->maximaleTage(), 1, 10});
            state.ResumeTiming();
            rechtecke(pdf, seiten, zahl);
        } else {
            auto d = machen();
            Druckausgabe::drucke(*d, pdf);
            seiten = d->seiten();
        }
    }
    state.counters["Seiten"] = seiten;
}

void lehrerplaeneStore(benchmark::State& s) { alsPdfOderRechtecke(s, lehrerplaene, false); }
void lehrerplaeneRechtecke(benchmark::State& s) { alsPdfOderRechtecke(s, lehrerplaene, true); }
void uebersichtStore(benchmark::State& s) { alsPdfOderRechtecke(s, lehreruebersicht, false); }
void uebersichtRechtecke(benchmark::State& s) { alsPdfOderRechtecke(s, lehreruebersicht, true); }

void riesigeZeiten(benchmark::State& s) { alsPdfOderRechtecke(s, [] { return achtPlaene(true); }, false); }
void kurzeZeiten(benchmark::State& s) { alsPdfOderRechtecke(s, [] { return achtPlaene(false); }, false); }

void ersteSeite(benchmark::State& state)
{
    anwendung();
    QImage bild(595, 842, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        auto d = lehrerplaene();
        d->plane(QRectF(0, 0, 567, 814));
        QPainter p(&bild);
        d->zeichne(p, 1);
    }
}

} // namespace

BENCHMARK(lehrerplaeneStore)->Name("Druck/Lehrerplaene/Store")->Unit(benchmark::kMillisecond);
BENCHMARK(lehrerplaeneRechtecke)->Name("Druck/Lehrerplaene/Rechtecke")->Unit(benchmark::kMillisecond);
BENCHMARK(uebersichtStore)->Name("Druck/Lehreruebersicht/Store")->Unit(benchmark::kMillisecond);
BENCHMARK(uebersichtRechtecke)->Name("Druck/Lehreruebersicht/Rechtecke")->Unit(benchmark::kMillisecond);
BENCHMARK(ersteSeite)->Name("Druck/Vorschau/ErsteSeite")->Unit(benchmark::kMillisecond);
BENCHMARK(riesigeZeiten)->Name("Druck/RiesigeZeiten/Store")->Unit(benchmark::kMillisecond);
BENCHMARK(kurzeZeiten)->Name("Druck/RiesigeZeiten/Kurz")->Unit(benchmark::kMillisecond);
