#pragma once

#include <QString>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

// A bare SQLite connection for the baselines: the C API with nothing between, set up as the
// store sets up a document (rollback journal, full sync).
class RohSqlite {
public:
    using Anweisung = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    RohSqlite(const QString& pfad, bool anlegen);
    ~RohSqlite();
    RohSqlite(const RohSqlite&) = delete;
    RohSqlite& operator=(const RohSqlite&) = delete;

    void exec(const std::string& sql);
    Anweisung prepare(const std::string& sql);
    std::int64_t zahl(const std::string& sql);
    std::vector<std::string> tabellen();

    // Reads every column of every row of every table into the Qt types the store keeps (text as
    // QString, blobs as QByteArray), since a loader that left them as SQLite's bytes would not
    // have loaded anything usable. Returns a sum over all of it, so that nothing is skipped.
    std::int64_t liesAlles();

    static void pruefe(int ergebnis);

private:
    std::int64_t liesTabelle(const std::string& name);

    sqlite3* db_ = nullptr;
};
