#pragma once

#include <QString>

namespace store {

class Database;
class Model;

// Brings an opened document file to the model's format: refuses foreign, newer and damaged files,
// migrates an older one after a copy beside it, and checks that every table and column is there.
class Migration {
public:
    // Returns the path of the backup copy when the file was migrated, else an empty string.
    // Throws FileError.
    static QString prepare(Database& db, const QString& path, const Model& model);
    static void createSchema(Database& db, const Model& model);
    static bool hasSqliteHeader(const QString& path);

private:
    static QString backup(const QString& path, int fromVersion);
    static void migrate(Database& db, const Model& model, int fromVersion);
    static void checkSchema(Database& db, const Model& model, const QString& path);
};

} // namespace store
