/*
 * Times the import and export of the large school's file and the import of a text of course
 * assignments. The Store cases run the program's own code; the Roh cases do only the bare decoding
 * and record work, as a yardstick for them. Imports into an empty school go through inLeereSchule,
 * which gives each iteration a fresh document, while the import over a full school reopens its
 * document and handles the timer itself. The exports only read the shared school, so they need no
 * reset.
 */
#include "Benchmarks.h"

#include "Austauschdatei.h"
#include "GrosseSchule.h"

#include "Context.h"
#include "Datenmodell.h"
#include "Einstellungen.h"
#include "KvlAbbild.h"
#include "KvlFormat.h"
#include "KvlLeser.h"
#include "KvlSchreiber.h"
#include "Ladedurchgang.h"
#include "Records.h"
#include "SchulNetzFormat.h"
#include "Windows1252.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// An empty document as the user has it before an import: a school with its calendar.
struct LeereSchule {
    std::unique_ptr<store::Context> context = std::make_unique<store::Context>(datenmodell());
    Schule* schule = nullptr;
    // The action ends with the constructor, so an import that follows can open a step of its own.
    LeereSchule()
    {
        store::Context::Action a(*context, QStringLiteral("Neu"));
        schule = context->insert<Schule>();
        schule->versionenErzeugen();
    }
};

// Each iteration imports into a fresh document; making it and throwing it away is not timed.
template <class Import>
void inLeereSchule(benchmark::State& state, Import import)
{
    Einstellungen::verwendeDatei(QString());
    for (auto _ : state) {
        // Pausing needs a running timer, so each pause is paired with a resume, also at the end of
        // the body before the loop goes round.
        state.PauseTiming();
        auto leer = std::make_unique<LeereSchule>();
        state.ResumeTiming();
        import(*leer);
        state.PauseTiming();
        // Destroying the filled document takes time as well and is kept off the clock.
        leer.reset();
        state.ResumeTiming();
    }
}

void kvlImportStore(benchmark::State& state)
{
    const QByteArray& d = grosseDatei();
    inLeereSchule(state, [&](LeereSchule& l) {
        OhneFortschritt still;
        // A true result means refusal. The run is then marked as failed instead of reporting a
        // time.
        if (KvlImport().importiere(d, *l.schule, still))
            state.SkipWithError("the file was refused");
    });
}

template <class T>
T* neu(store::Context& c, Schule* s)
{
    T* t = c.insert<T>();
    t->setSchule(s);
    return t;
}

// The import as a planner meets it: the large school replaced by the file of itself, in one step
// that ends with the load and repair passes of opening.
void kvlImportUeberSchule(benchmark::State& state)
{
    const QByteArray& d = grosseDatei();
    const QString datei = GrosseSchule::instanz().datei();
    Einstellungen::verwendeDatei(QString());
    for (auto _ : state) {
        state.PauseTiming();
        // Reopened from disk in every iteration, because the import before has replaced the
        // content.
        store::LoadedDocument dokument = store::DocumentFile::open(datei, datenmodell());
        Schule* schule = dokument.context->all<Schule>().toVector().front();
        state.ResumeTiming();
        {
            // The inner block ends the action before the timer is paused, so closing the step
            // counts towards the time.
            store::Context::Action schritt(*dokument.context, QStringLiteral("Importieren"));
            OhneFortschritt still;
            if (KvlImport().importiere(d, *schule, still))
                state.SkipWithError("the file was refused");
            // The day is fixed, so the passes do the same work whenever the benchmark runs.
            Ladedurchgang::ladeDaten(schule, QDate(2024, 3, 6));
        }
        state.PauseTiming();
        dokument = {};
        state.ResumeTiming();
    }
}

// The least an import needs: the file read and checked, and the same records inserted with their
// values and owners, without resolving a single reference between them.
void kvlImportRoh(benchmark::State& state)
{
    const QByteArray& d = grosseDatei();
    inLeereSchule(state, [&](LeereSchule& l) {
        // Reading gives either a school or something else in a variant; std::get throws if it is
        // not the school, so a refused file cannot pass as a fast run.
        const kvl::Schule s = std::get<kvl::Schule>(KvlLeser::lies(d));
        store::Context& c = *l.context;
        store::Context::Action a(c, QStringLiteral("Roh"));
        for (const auto& liste : s.kuerzel)
            for (const QString& k : liste)
                neu<Lehrer>(c, l.schule)->setKuerzel(k);
        // One lesson count and one blank grid for a week, owned by the school only. The week
        // number merely serves as a value to store.
        const auto proWoche = [&](int woche) {
            neu<Stunde>(c, l.schule)->setWert(woche);
            neu<Sperrung>(c, l.schule)->setWert(QByteArray(112, 0));
        };
        // Teachers, classes and rooms need the same records per week, so one loop stands for all
        // three: 4 of them over 3 weeks make 12 passes and 24 records.
        for (std::size_t i = 0; i < s.lehrer.size() + s.klassen.size() + s.raeume.size(); ++i)
            for (int w = 1; w <= s.wochen; ++w)
                proWoche(w);
        for (const kvl::Kurs& k : s.kurse) {
            auto* kurs = neu<Kurs>(c, l.schule);
            kurs->setInfo(k.info);
            for (int w = 1; w <= s.wochen; ++w)
                proWoche(w);
            for (const kvl::Setzung& z : k.setzungen) {
                auto* setzung = neu<Setzung>(c, l.schule);
                setzung->setTag(z.tag);
                setzung->setStunde(z.stunde);
                setzung->setKurs(kurs);
                for (const kvl::Vertretung& v : z.vertretungen) {
                    auto* vertretung = neu<Vertretung>(c, l.schule);
                    vertretung->setLehrerInfo(v.lehrerInfo);
                    vertretung->setSetzung(setzung);
                }
            }
        }
        for (const auto* fehle : {&s.fehlLehrer, &s.fehlKlassen, &s.fehlRaeume})
            for (const kvl::Fehl& f : *fehle)
                neu<Fehl>(c, l.schule)->setZeit(f.zeit);
    });
}

void kvlExportStore(benchmark::State& state)
{
    const Schule& schule = *GrosseSchule::instanz().schule();
    // Both halves are timed, building the image from the records and writing it out as bytes.
    for (auto _ : state)
        benchmark::DoNotOptimize(KvlSchreiber::schreibe(KvlAbbild::von(schule)));
}

// Every record the file carries, read field by field into one buffer; grids as the cell values
// the file's two kinds of grid are made from.
void kvlExportRoh(benchmark::State& state)
{
    store::Context& c = GrosseSchule::instanz().context();
    for (auto _ : state) {
        QByteArray d;
        // Reserving the size of the real file keeps regrowth of the buffer out of the measurement.
        d.reserve(grosseDatei().size());
        for (const auto& entity : {&Lehrer::entity(), &Klasse::entity(), &Kopplung::entity(), &Fach::entity(),
                                   &Raum::entity(), &UV::entity()})
            for (const store::Record* r : c.all(*entity)) {
                // The cast holds because the list above names only kinds derived from Element.
                const auto* e = static_cast<const Element*>(r);
                d += e->kuerzel().toLatin1();
                d += e->info().toLatin1();
            }
        // Narrowing to one byte is enough here, since the buffer is never read back; it only
        // forces each field to be fetched.
        for (const Stunde* s : c.all<Stunde>())
            d += char(s->wert());
        for (const Sperrung* s : c.all<Sperrung>())
            for (const int z : s->zellwerte())
                d += char(z);
        for (const Kurs* k : c.all<Kurs>())
            d += k->info().toLatin1();
        for (const Setzung* s : c.all<Setzung>())
            d += char(s->tag() + s->stunde());
        for (const Vertretung* v : c.all<Vertretung>())
            d += v->lehrerInfo().toLatin1();
        for (const Fehl* f : c.all<Fehl>())
            d += char(f->zeit());
        benchmark::DoNotOptimize(d);
    }
}

// 2,000 assignments of 120 teachers, 45 classes and 40 subjects, as the administration program writes them.
const QByteArray& textDatei()
{
    // Built on the first call and kept, so later iterations share the same bytes.
    static const QByteArray d = [] {
        QByteArray t;
        for (int i = 0; i < 2000; ++i) {
            QList<QByteArray> f(34);
            f[1] = QByteArray::number(1 + i % 5);
            f[4] = "K" + QByteArray::number(i % 45);
            // The byte FC is ü in Windows-1252, so the decoding has a character outside ASCII to
            // deal with.
            f[5] = "L\xFC" + QByteArray::number(i % 120);
            f[6] = "F" + QByteArray::number(i % 40);
            f[17] = "Kurs " + QByteArray::number(i);
            f[33] = "Gruppe";
            t += f.join(';') + "\r\n";
        }
        return t;
    }();
    return d;
}

void textImportStore(benchmark::State& state)
{
    inLeereSchule(state, [&](LeereSchule& l) {
        OhneFortschritt still;
        if (SchulNetzImport().importiere(textDatei(), *l.schule, still))
            state.SkipWithError("the file was refused");
    });
}

// The text decoded and cut into fields, and a course with its lessons per week made for each line.
void textImportRoh(benchmark::State& state)
{
    inLeereSchule(state, [&](LeereSchule& l) {
        store::Context& c = *l.context;
        store::Context::Action a(c, QStringLiteral("Roh"));
        const QString text = Windows1252::dekodiere(textDatei());
        // The pieces are views into the decoded text, which must outlive the loop; toString copies
        // what is kept. Cutting at the line feed leaves the carriage return on field 33, which is
        // not read.
        for (QStringView zeile : QStringView(text).tokenize(u'\n')) {
            const QList<QStringView> f = zeile.split(u';');
            // Skips the empty piece behind the last line break, which splits into a single field.
            if (f.size() < 34)
                continue;
            auto* kurs = neu<Kurs>(c, l.schule);
            kurs->setInfo(f[17].toString());
            auto* s = neu<Stunde>(c, l.schule);
            s->setWert(f[1].toInt());
            s->setKurs(kurs);
        }
    });
}

} // namespace

void registriereAustauschBenchmarks()
{
    // The part before the slash names the job, so a benchmark filter on it runs the Store case and
    // its Roh counterpart together.
    benchmark::RegisterBenchmark("KvlImport/Store", kvlImportStore)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("KvlImport/Roh", kvlImportRoh)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("KvlImport/UeberDieSchule", kvlImportUeberSchule)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("KvlExport/Store", kvlExportStore)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("KvlExport/Roh", kvlExportRoh)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("TextImport/Store", textImportStore)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("TextImport/Roh", textImportRoh)->Unit(benchmark::kMillisecond);
}
