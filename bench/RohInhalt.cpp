/*
 * Copies a database through memory: the constructor reads the schema statements and the rows of
 * the tables, and schreibe replays them on another connection in one transaction. The values of a
 * table lie in one flat vector with the column count as the row length, so reading and writing
 * must keep the same column order. Everything is copied out of SQLite, so the source is not needed
 * after construction.
 */
#include "RohInhalt.h"

#include <sqlite3.h>

namespace {
// The caller fetches daten as an argument, hence before the length is asked for here. SQLite wants
// that order, since fetching text may convert the value and change its length. The copy is needed
// because the pointer ends with the next step.
std::string bytes(sqlite3_stmt* s, int spalte, const void* daten)
{
    return std::string(static_cast<const char*>(daten), static_cast<std::size_t>(sqlite3_column_bytes(s, spalte)));
}
} // namespace

RohInhalt::RohInhalt(RohSqlite& quelle)
{
    // Automatic indexes have no SQL text and come back with the constraints of their tables.
    auto stmt = quelle.prepare("SELECT sql FROM sqlite_master WHERE sql IS NOT NULL ORDER BY rowid");
    while (sqlite3_step(stmt.get()) == SQLITE_ROW)
        schema_.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(stmt.get(), 0)));
    for (const std::string& name : quelle.tabellen())
        tabellen_.push_back(lies(quelle, name));
}

RohInhalt::Tabelle RohInhalt::lies(RohSqlite& quelle, const std::string& name)
{
    Tabelle t{name, 0, {}};
    auto stmt = quelle.prepare("SELECT * FROM \"" + name + "\"");
    sqlite3_stmt* s = stmt.get();
    t.spalten = sqlite3_column_count(s);
    while (sqlite3_step(s) == SQLITE_ROW) {
        for (int i = 0; i < t.spalten; ++i) {
            // SQLite types each value, not the column, so the type is asked anew in every row.
            switch (sqlite3_column_type(s, i)) {
            case SQLITE_INTEGER: t.werte.emplace_back(static_cast<std::int64_t>(sqlite3_column_int64(s, i))); break;
            case SQLITE_FLOAT: t.werte.emplace_back(sqlite3_column_double(s, i)); break;
            case SQLITE_TEXT: t.werte.emplace_back(Text{bytes(s, i, sqlite3_column_text(s, i))}); break;
            case SQLITE_BLOB: t.werte.emplace_back(Blob{bytes(s, i, sqlite3_column_blob(s, i))}); break;
            default: t.werte.emplace_back(std::monostate{}); break;
            }
        }
    }
    return t;
}

void RohInhalt::schreibe(RohSqlite& ziel) const
{
    // One transaction spares a sync per row. If a statement throws, COMMIT is not reached and
    // closing the connection rolls everything back.
    ziel.exec("BEGIN IMMEDIATE");
    for (const std::string& sql : schema_)
        ziel.exec(sql);
    for (const Tabelle& tabelle : tabellen_)
        schreibe(ziel, tabelle);
    ziel.exec("COMMIT");
}

void RohInhalt::schreibe(RohSqlite& ziel, const Tabelle& tabelle)
{
    std::string marken = "?";
    for (int i = 1; i < tabelle.spalten; ++i)
        marken += ", ?";
    auto stmt = ziel.prepare("INSERT INTO \"" + tabelle.name + "\" VALUES (" + marken + ")");
    sqlite3_stmt* s = stmt.get();
    // With 3 columns the third row starts at 6, and its second value, index 7, goes to parameter
    // 2, as parameters count from 1.
    for (std::size_t zeile = 0; zeile < tabelle.werte.size(); zeile += static_cast<std::size_t>(tabelle.spalten)) {
        for (int i = 0; i < tabelle.spalten; ++i) {
            const Wert& w = tabelle.werte[zeile + static_cast<std::size_t>(i)];
            if (const auto* z = std::get_if<std::int64_t>(&w))
                sqlite3_bind_int64(s, i + 1, *z);
            else if (const auto* d = std::get_if<double>(&w))
                sqlite3_bind_double(s, i + 1, *d);
            else if (const auto* t = std::get_if<Text>(&w))
                sqlite3_bind_text(s, i + 1, t->bytes.data(), static_cast<int>(t->bytes.size()), SQLITE_STATIC);
            else if (const auto* b = std::get_if<Blob>(&w))
                sqlite3_bind_blob(s, i + 1, b->bytes.data(), static_cast<int>(b->bytes.size()), SQLITE_STATIC);
            else
                sqlite3_bind_null(s, i + 1);
        }
        RohSqlite::pruefe(sqlite3_step(s));
        sqlite3_reset(s);
    }
}
