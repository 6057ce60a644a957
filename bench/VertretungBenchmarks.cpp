#include "Benchmarks.h"

#include "GrosseSchule.h"

#include "Bereinigung.h"
#include "Context.h"
#include "Fehlbearbeitung.h"
#include "Kandidaten.h"
#include "NachNr.h"
#include "PlanelementBild.h"
#include "Records.h"
#include "Vertretungsuebersicht.h"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

// The large school as it is, no preference set for it.
Schule* grosseSchule()
{
    return GrosseSchule::instanz().schule();
}

// A school day after the history, so that the day starts empty.
QDate freierTag()
{
    QDate tag = GrosseSchule::instanz().geschichte().second.addDays(7);
    while (tag.dayOfWeek() > 5)
        tag = tag.addDays(1);
    return tag;
}

std::vector<Planelement*> zehnLehrer()
{
    std::vector<Planelement*> result;
    for (Lehrer* l : nachNr(grosseSchule()->lehrer()))
        if (result.size() < 10)
            result.push_back(l);
    return result;
}

// Ten teachers absent for the whole day, their substitutions generated, as one action; undone
// after each round so every round starts from the same day.
void tagErzeugen(benchmark::State& state)
{
    store::Context& context = GrosseSchule::instanz().context();
    const QDate tag = freierTag();
    const std::vector<Planelement*> lehrer = zehnLehrer();
    for (auto _ : state) {
        {
            store::Context::Action aktion(context, QStringLiteral("Änderung der fehlenden Lehrer"));
            Fehlbearbeitung::waehle(grosseSchule(), tag, 1, lehrer, 0xFFFF);
        }
        state.PauseTiming();
        context.undo();
        state.ResumeTiming();
    }
}

// Baseline: reading the lessons of those ten teachers in the 16 periods of that day.
void tagErzeugenBasis(benchmark::State& state)
{
    const QDate tag = freierTag();
    const std::vector<Planelement*> lehrer = zehnLehrer();
    const int woche = grosseSchule()->versionAnDatum(tag);
    for (auto _ : state) {
        std::size_t n = 0;
        for (const Planelement* l : lehrer)
            for (int h = 1; h <= 16; ++h)
                n += l->setzungenInWoche(woche, tag.dayOfWeek(), h).size();
        benchmark::DoNotOptimize(n);
    }
}

Vertretung* eineVertretung()
{
    const auto [erster, letzter] = GrosseSchule::instanz().geschichte();
    const std::vector<Vertretung*>& tag = grosseSchule()->vertretungenAnDatum(letzter);
    return tag.empty() ? nullptr : tag.front();
}

// Every teacher checked for one lesson and drawn with his day strip, as the choose-substitute
// window lists them.
void kandidatenliste(benchmark::State& state)
{
    const Vertretung* v = eineVertretung();
    for (auto _ : state) {
        const std::vector<Planelement*> liste = Kandidaten(v).liste({});
        for (const Planelement* c : liste)
            benchmark::DoNotOptimize(PlanelementBild(*c).bildFuerVertretung(*v, false));
        benchmark::DoNotOptimize(liste.size());
    }
}

// Baseline: the free test of every teacher's cell in that period.
void kandidatenlisteBasis(benchmark::State& state)
{
    const Vertretung* v = eineVertretung();
    const Kandidaten k(v);
    const auto lehrer = nachNr(grosseSchule()->lehrer());
    for (auto _ : state) {
        int frei = 0;
        for (const Lehrer* l : lehrer)
            frei += l->freiInWoche(k.woche(), k.tag(), v->setzung()->stunde());
        benchmark::DoNotOptimize(frei);
    }
}

// The first school year of the history.
std::pair<QDate, QDate> erstesSchuljahr()
{
    const QDate erster = GrosseSchule::instanz().geschichte().first;
    return {erster, erster.addDays(364)};
}

void uebersichtSchuljahr(benchmark::State& state)
{
    const auto [von, bis] = erstesSchuljahr();
    for (auto _ : state)
        benchmark::DoNotOptimize(Vertretungsuebersicht::rechne(grosseSchule(), Vertretungsuebersicht::Art::Lehrer, von, bis));
}

// Baseline: visiting the year's absences and substitutions once, reading their lesson.
void uebersichtBasis(benchmark::State& state)
{
    const auto [von, bis] = erstesSchuljahr();
    for (auto _ : state) {
        std::size_t n = 0;
        for (const Fehl* f : grosseSchule()->fehleZwischen(von, bis))
            n += static_cast<std::size_t>(f->maske());
        for (const Vertretung* v : grosseSchule()->vertretungenZwischen(von, bis))
            n += v->setzung() ? 1 : 0;
        benchmark::DoNotOptimize(n);
    }
}

// Everything older than the second school year goes, in one undo step; undone after each round.
void bereinigungSchuljahr(benchmark::State& state)
{
    store::Context& context = GrosseSchule::instanz().context();
    const QDate heute = erstesSchuljahr().second.addDays(1);
    const int dauer = 1;
    for (auto _ : state) {
        {
            store::Context::Action aktion(context, QStringLiteral("Vertretungsbemerkungen, Vertretungen und Fehlzeiten löschen"));
            Bereinigung(grosseSchule(), heute, dauer).loesche();
        }
        state.PauseTiming();
        context.undo();
        state.ResumeTiming();
    }
    state.counters["Datensaetze"] = Bereinigung(grosseSchule(), heute, dauer).anzahl();
}

// Baseline: finding the same records by date.
void bereinigungBasis(benchmark::State& state)
{
    const QDate heute = erstesSchuljahr().second.addDays(1);
    for (auto _ : state)
        benchmark::DoNotOptimize(Bereinigung(grosseSchule(), heute, 1).anzahl());
}

} // namespace

void registriereVertretungBenchmarks()
{
    const auto ms = benchmark::kMillisecond;
    benchmark::RegisterBenchmark("Vertretung/TagZehnLehrer", tagErzeugen)->Unit(ms);
    benchmark::RegisterBenchmark("Vertretung/TagZehnLehrerBasis", tagErzeugenBasis)->Unit(ms);
    benchmark::RegisterBenchmark("Vertretung/Kandidatenliste", kandidatenliste)->Unit(ms);
    benchmark::RegisterBenchmark("Vertretung/KandidatenlisteBasis", kandidatenlisteBasis)->Unit(ms);
    benchmark::RegisterBenchmark("Vertretung/UebersichtSchuljahr", uebersichtSchuljahr)->Unit(ms);
    benchmark::RegisterBenchmark("Vertretung/UebersichtSchuljahrBasis", uebersichtBasis)->Unit(ms);
    benchmark::RegisterBenchmark("Vertretung/BereinigungSchuljahr", bereinigungSchuljahr)->Unit(ms)->Iterations(3);
    benchmark::RegisterBenchmark("Vertretung/BereinigungSchuljahrBasis", bereinigungBasis)->Unit(ms);
}
