#pragma once

#include <QString>

#include <functional>

namespace store {

class Database;
class Model;

// Brings an opened document file to the model's format: refuses foreign, newer and damaged files,
// migrates an older one after a copy beside it, and checks that the schema is exactly the one the
// model makes, so that nothing foreign (a trigger, a view, an index, a constraint) acts on a save.
class Migration {
public:
    struct Prepared {
        QString backupPath;       // the copy made before an older file was migrated, else empty
        bool migrating = false;   // the migration's transaction is still open
    };

    // Checks a file before SQLite opens it: a regular file with an SQLite header in the rollback
    // journal mode that documents use. Throws FileError; never blocks on a pipe.
    static void checkFile(const QString& path);
    // Checks the opened file and migrates an older one inside a transaction that the caller
    // commits once the records are read, or rolls back. SQLite's own check of every page runs
    // elsewhere; `ensureIntact` waits for it and throws FileError for a damaged file, and is
    // called before anything is written. Throws FileError.
    static Prepared prepare(Database& db, const QString& path, const Model& model, bool readOnly,
                            const std::function<void()>& ensureIntact);
    // SQLite's whole check: pages, free list, the order of rows and every index entry against its
    // row. Empty when the file is whole, else what is wrong, in German.
    static QString integrityProblem(Database& db);
    static void createSchema(Database& db, const Model& model);

private:
    static QString backup(const QString& path, int fromVersion);
    static void migrate(Database& db, const Model& model, int fromVersion);
    static void checkSchema(Database& db, const Model& model, const QString& path);
};

} // namespace store
