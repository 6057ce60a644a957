/*
 * Runs SQL straight on the SQLite C API and turns error codes into exceptions through pruefe.
 * Statements come from prepare and finalize themselves. liesAlles lists the tables first, then
 * reads them one by one and adds up their contents.
 */
#include "RohSqlite.h"

#include <QByteArray>

#include <sqlite3.h>

#include <stdexcept>

void RohSqlite::pruefe(int ergebnis)
{
    // A step answers ROW or DONE when it succeeds, so these count as success beside OK.
    if (ergebnis != SQLITE_OK && ergebnis != SQLITE_ROW && ergebnis != SQLITE_DONE)
        throw std::runtime_error(sqlite3_errstr(ergebnis));
}

RohSqlite::RohSqlite(const QString& pfad, bool anlegen)
{
    // Without the create flag a missing file is an error instead of a new empty database.
    const int flags = SQLITE_OPEN_READWRITE | (anlegen ? SQLITE_OPEN_CREATE : 0);
    pruefe(sqlite3_open_v2(pfad.toUtf8().constData(), &db_, flags, nullptr));
    exec("PRAGMA journal_mode = DELETE");
    exec("PRAGMA synchronous = FULL");
}

RohSqlite::~RohSqlite()
{
    // The v2 close waits for statements still open, so an Anweisung may outlive this object.
    sqlite3_close_v2(db_);
}

void RohSqlite::exec(const std::string& sql)
{
    pruefe(sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr));
}

RohSqlite::Anweisung RohSqlite::prepare(const std::string& sql)
{
    sqlite3_stmt* stmt = nullptr;
    pruefe(sqlite3_prepare_v2(db_, sql.c_str(), -1, &stmt, nullptr));
    return Anweisung(stmt, sqlite3_finalize);
}

std::int64_t RohSqlite::zahl(const std::string& sql)
{
    Anweisung stmt = prepare(sql);
    // A NULL in the first column also gives 0, so the result does not tell it from a missing row.
    return sqlite3_step(stmt.get()) == SQLITE_ROW ? sqlite3_column_int64(stmt.get(), 0) : 0;
}

std::vector<std::string> RohSqlite::tabellen()
{
    std::vector<std::string> namen;
    Anweisung stmt = prepare("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY rowid");
    while (sqlite3_step(stmt.get()) == SQLITE_ROW)
        namen.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(stmt.get(), 0)));
    return namen;
}

std::int64_t RohSqlite::liesAlles()
{
    std::int64_t summe = 0;
    for (const std::string& name : tabellen())
        summe += liesTabelle(name);
    return summe;
}

std::int64_t RohSqlite::liesTabelle(const std::string& name)
{
    std::int64_t summe = 0;
    Anweisung stmt = prepare("SELECT * FROM \"" + name + "\"");
    sqlite3_stmt* s = stmt.get();
    const int spalten = sqlite3_column_count(s);
    while (sqlite3_step(s) == SQLITE_ROW) {
        for (int i = 0; i < spalten; ++i) {
            switch (sqlite3_column_type(s, i)) {
            case SQLITE_INTEGER: summe += sqlite3_column_int64(s, i); break;
            // The fraction is dropped: 2.7 adds 2.
            case SQLITE_FLOAT: summe += static_cast<std::int64_t>(sqlite3_column_double(s, i)); break;
            case SQLITE_TEXT:
                // Counts UTF-16 units after the conversion, not bytes: "ü" takes two bytes in
                // UTF-8 and adds 1.
                summe += QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, i)),
                                           sqlite3_column_bytes(s, i)).size();
                break;
            case SQLITE_BLOB:
                summe += QByteArray(static_cast<const char*>(sqlite3_column_blob(s, i)), sqlite3_column_bytes(s, i)).size();
                break;
            // NULL adds nothing.
            default: break;
            }
        }
    }
    return summe;
}
