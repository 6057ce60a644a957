// The substitution prints on the large school:
//   Druck/Vertretungsplan/Tag       the busiest day's plan in two configurations (by class with
//                                   every column and the absence lists; by substitute with the
//                                   remark below) to PDF: snapshot, pagination, drawing
//   Druck/Vertretungsplan/Seiten    the pagination alone, as the preview repeats it
//   Druck/Vertretungsstunden        every teacher's counters to PDF

#include "Anwendung.h"
#include "Druckbasis.h"
#include "GrosseSchule.h"

#include "Druckausgabe.h"
#include "Druckgrundlage.h"
#include "Records.h"
#include "Textmass.h"
#include "Vertretungsplandruck.h"
#include "Vertretungsplaner.h"
#include "Vertretungsstundendruck.h"

#include <QPdfWriter>

#include <benchmark/benchmark.h>


namespace {

using S = vplan::Schluessel;

// The two configurations that share one print. Keys not named here keep whatever a new
// Vertretungsplaneinstellung starts with, so a changed default changes the measured work too.
std::vector<Vertretungsplaneinstellung> einstellungen()
{
    Vertretungsplaneinstellung klassen, vertreter;
    for (S s : {S::vpCheck, S::erCheck, S::orMitLehrer, S::orMitKlasse, S::orMitFach, S::orMitRaum, S::veMitLehrer,
                S::veMitKlasse, S::veMitFach, S::veMitRaum, S::mitFehlLe, S::mitFehlKl, S::mitFehlRa, S::mitGrund,
                S::mitAllgBem, S::mitSeite, S::mitDatum})
        klassen.setze(s, 1);
    vertreter.nr = 2;
    for (S s : {S::vpCheck, S::orMitLehrer, S::orMitKlasse, S::orMitRaum, S::veMitLehrer, S::veMitRaum, S::mitSeite})
        vertreter.setze(s, 1);
    vertreter.setze(S::vpMatrix, 1);
    vertreter.setze(S::bemWo, 1);
    return {klassen, vertreter};
}

// Takes the whole snapshot anew on each call, except for the day: the static is filled by the
// first call and kept for the process, so the search for the busiest day is paid once and later
// changes to the substitutions do not move it.
std::unique_ptr<Vertretungsplandruck> tagesplan()
{
    const Schule& schule = *GrosseSchule::instanz().schule();
    static const QDate tag = Vertretungsplaner::vollsterTag(schule);
    return Vertretungsplandruck::erstelle(schule, tag, QStringLiteral("Heute 7. Stunde Lehrerkonferenz."), einstellungen(),
                                          grundlage(schule), Schriftmass(Druckgrundlage::druckSchrift(schule)));
}

// Times one complete print per round: `machen` runs inside the loop, so building the snapshot
// counts along with pagination, drawing and writing. It has to return a pointer to something
// Druckausgabe can print. Each round writes over the same file.
template <class Machen>
void alsPdf(benchmark::State& state, Machen machen)
{
    // Called ahead of the loop, so that its cost stays out of the measured time.
    anwendung();
    const QString pfad = GrosseSchule::instanz().pfad(QStringLiteral("vdruck.pdf"));
    int seiten = 0;
    for (auto _ : state) {
        QPdfWriter pdf(pfad);
        pdf.setPageLayout(Druckausgabe::standardSeite());
        auto d = machen();
        Druckausgabe::drucke(*d, pdf);
        seiten = d->seiten();
    }
    // The page count of the last round, which stands for all of them as long as `machen` prints
    // the same data each time.
    state.counters["Seiten"] = seiten;
}

void tag(benchmark::State& s) { alsPdf(s, tagesplan); }

void stunden(benchmark::State& s)
{
    alsPdf(s, [] {
        const Schule& schule = *GrosseSchule::instanz().schule();
        return vertretungsstundendruck::erstelle(schule, grundlage(schule),
                                                 Schriftmass(Druckgrundlage::druckSchrift(schule)), true);
    });
}

// The snapshot is built once before the loop, so only plane() is timed. The fixed rectangle gives
// every round the same page area.
void seiten(benchmark::State& state)
{
    anwendung();
    auto d = tagesplan();
    for (auto _ : state)
        benchmark::DoNotOptimize(d->plane(QRectF(0, 0, 567, 814)));
}

} // namespace

BENCHMARK(tag)->Name("Druck/Vertretungsplan/Tag")->Unit(benchmark::kMillisecond);
BENCHMARK(seiten)->Name("Druck/Vertretungsplan/Seiten")->Unit(benchmark::kMicrosecond);
BENCHMARK(stunden)->Name("Druck/Vertretungsstunden")->Unit(benchmark::kMillisecond);
