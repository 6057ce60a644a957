/*
 * Times opening, checking and saving a document, the store's way beside plain SQLite doing
 * comparable work on the same school. Cases that only read share the school's file, the one-lesson
 * saves each write into a copy of their own, and the full saves build a new target file every
 * round. Preparation and cleanup that would distort a figure sit outside the loop or between
 * PauseTiming and ResumeTiming, so moving a line across those calls changes what is measured.
 */
#include "Benchmarks.h"

#include "GrosseSchule.h"
#include "RohInhalt.h"
#include "RohSqlite.h"

#include "Context.h"
#include "Datenmodell.h"
#include "Database.h"
#include "DocumentFile.h"
#include "Migration.h"
#include "Records.h"

#include <QFile>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {

void oeffnenStore(benchmark::State& state)
{
    const QString datei = GrosseSchule::instanz().datei();
    for (auto _ : state) {
        store::LoadedDocument dokument = store::DocumentFile::open(datei, datenmodell());
        benchmark::DoNotOptimize(dokument.context->liveCount());
        state.PauseTiming();
        // Emptied here, while the clock stands. Left to the end of the scope, the teardown of the
        // loaded document would run after ResumeTiming and count as opening.
        dokument = {};
        state.ResumeTiming();
    }
}

void oeffnenSqlite(benchmark::State& state)
{
    const QString datei = GrosseSchule::instanz().datei();
    for (auto _ : state) {
        // Built and destroyed within the timed round, so the figure includes both ends of the
        // connection's life.
        RohSqlite db(datei, false);
        benchmark::DoNotOptimize(db.liesAlles());
    }
}

// SQLite's own check of the file alone, the costliest of the checks that opening makes: every
// page, and every index entry against its row.
void pruefenIntegrityCheck(benchmark::State& state)
{
    const QString datei = GrosseSchule::instanz().datei();
    for (auto _ : state) {
        RohSqlite db(datei, false);
        benchmark::DoNotOptimize(db.zahl("PRAGMA integrity_check(1)"));
    }
}

// The checks before the records are read: the kind and header of the file, then its schema
// against the model's.
void pruefenDateiUndSchema(benchmark::State& state)
{
    const QString datei = GrosseSchule::instanz().datei();
    // One connection serves all rounds, which keeps its opening out of the figure.
    store::Database db(datei, store::Database::Mode::ReadOnly);
    for (auto _ : state) {
        store::Migration::checkFile(datei);
        benchmark::DoNotOptimize(store::Migration::prepare(db, datei, datenmodell(), true, [] {}));
    }
}

// Only the save is timed; the change before it moves the lesson to another cell every time.
void sichernEineStundeStore(benchmark::State& state)
{
    store::LoadedDocument dokument =
        store::DocumentFile::open(GrosseSchule::instanz().kopie("eine-stunde.tavo"), datenmodell());
    // The same lesson moves in every round; front() needs at least one Setzung in the school.
    Setzung* setzung = dokument.context->all<Setzung>().toVector().front();
    for (auto _ : state) {
        state.PauseTiming();
        {
            // The inner braces end the action before the clock resumes, so save() meets a finished
            // change.
            store::Context::Action action(*dokument.context, QStringLiteral("Stunde verlegen"));
            // Days run through 1 to 5 and periods through 1 to 10: day 5, period 10 becomes day 1,
            // period 1. Both values differ from the round before, so there is something to save
            // each time.
            setzung->setTag(setzung->tag() % 5 + 1);
            setzung->setStunde(setzung->stunde() % 10 + 1);
        }
        state.ResumeTiming();
        dokument.file->save();
    }
}

// The least a save of one moved lesson needs: one UPDATE of two columns in its own transaction,
// with the pragmas the store uses.
void sichernEineStundeSqlite(benchmark::State& state)
{
    RohSqlite db(GrosseSchule::instanz().kopie("eine-zeile.tavo"), false);
    const std::int64_t id = db.zahl("SELECT min(id) FROM Setzung");
    auto update = db.prepare("UPDATE Setzung SET tag = ?, stunde = ? WHERE id = ?");
    int zug = 0;
    for (auto _ : state) {
        db.exec("BEGIN IMMEDIATE");
        // Round 7 writes day 3 (7 % 5 + 1) and period 8 (7 % 10 + 1).
        sqlite3_bind_int(update.get(), 1, zug % 5 + 1);
        sqlite3_bind_int(update.get(), 2, zug % 10 + 1);
        sqlite3_bind_int64(update.get(), 3, id);
        RohSqlite::pruefe(sqlite3_step(update.get()));
        // SQLite refuses new bindings on a statement that was stepped and not reset, so the next
        // round depends on this.
        sqlite3_reset(update.get());
        db.exec("COMMIT");
        ++zug;
    }
}

void sichernUnterStore(benchmark::State& state)
{
    GrosseSchule& schule = GrosseSchule::instanz();
    const QString ziel = schule.pfad("sichern-unter.tavo");
    for (auto _ : state) {
        state.PauseTiming();
        // Removes the last round's file so that each save starts without a target; in a first
        // round with none there, the call just returns false.
        QFile::remove(ziel);
        state.ResumeTiming();
        benchmark::DoNotOptimize(store::DocumentFile::saveAs(ziel, schule.context()));
    }
}

void sichernUnterSqlite(benchmark::State& state)
{
    GrosseSchule& schule = GrosseSchule::instanz();
    RohSqlite quelle(schule.datei(), false);
    // Read once before the loop, so that only the writing is timed.
    const RohInhalt inhalt(quelle);
    const QString ziel = schule.pfad("einfuegen.tavo");
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(ziel);
        state.ResumeTiming();
        RohSqlite db(ziel, true);
        inhalt.schreibe(db);
    }
}

} // namespace

void registriereDokumentBenchmarks()
{
    benchmark::RegisterBenchmark("Oeffnen/Store", oeffnenStore)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Oeffnen/SQLite", oeffnenSqlite)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("PruefenIntegrityCheck", pruefenIntegrityCheck)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("PruefenDateiUndSchema", pruefenDateiUndSchema)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("SichernEineStunde/Store", sichernEineStundeStore)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("SichernEineStunde/SQLite", sichernEineStundeSqlite)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("SichernUnter/Store", sichernUnterStore)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("SichernUnter/SQLite", sichernUnterSqlite)->Unit(benchmark::kMillisecond);
}
