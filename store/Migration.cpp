#include "Migration.h"

#include "Database.h"
#include "DocumentFile.h"
#include "Entity.h"
#include "Model.h"
#include "TableLayout.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace store {

namespace {
[[noreturn]] void damaged(const QString& path, const QString& detail)
{
    throw FileError::damaged(path, detail);
}
} // namespace

bool Migration::hasSqliteHeader(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(16) == QByteArray("SQLite format 3\0", 16);
}

QString Migration::prepare(Database& db, const QString& path, const Model& model)
{
    std::int64_t appId = 0;
    int version = 0;
    try {
        appId = db.queryInt("PRAGMA application_id");
        version = static_cast<int>(db.queryInt("PRAGMA user_version"));
    } catch (const DatabaseError& e) {
        damaged(path, QString::fromStdString(e.what()));
    }
    if (appId != DocumentFile::applicationId)
        throw FileError::foreign(path);
    if (version > model.version())
        throw FileError::newer(path, version, model.version());
    if (version < 1)
        damaged(path, QStringLiteral("ungültiges Dateiformat %1").arg(version));
    QString backupPath;
    if (version < model.version()) {
        backupPath = backup(path, version);
        try {
            migrate(db, model, version);
        } catch (const DatabaseError& e) {
            throw FileError::notMigrated(path, QString::fromStdString(e.what()));
        }
    }
    checkSchema(db, model, path);
    return backupPath;
}

QString Migration::backup(const QString& path, int fromVersion)
{
    const QFileInfo info(path);
    const QString stem = info.dir().filePath(info.completeBaseName() +
                                             QStringLiteral(" (Sicherung Format %1)").arg(fromVersion));
    const QString suffix = info.suffix().isEmpty() ? QString() : "." + info.suffix();
    QString target = stem + suffix;
    for (int n = 2; QFileInfo::exists(target); ++n)
        target = stem + QStringLiteral(" %1").arg(n) + suffix;
    if (!QFile::copy(path, target))
        throw FileError::noBackup(path);
    return target;
}

// New tables and columns are inferred from the model; the explicit steps do what cannot be inferred.
void Migration::migrate(Database& db, const Model& model, int fromVersion)
{
    db.exec("BEGIN IMMEDIATE");
    try {
        for (const Entity* entity : model.concreteEntities()) {
            const TableLayout layout = TableLayout::of(*entity);
            if (!db.hasTable(layout.table)) {
                db.exec(layout.createSql());
                continue;
            }
            const auto existing = db.columns(layout.table);
            for (int key : layout.columns) {
                const std::string name = entity->property(key).name;
                if (std::find(existing.begin(), existing.end(), name) != existing.end())
                    continue;
                db.exec("ALTER TABLE " + Database::quoted(layout.table) + " ADD COLUMN " + layout.columnName(key) +
                        " " + layout.columnType(key));
                Statement fill = db.prepare("UPDATE " + Database::quoted(layout.table) + " SET " +
                                            layout.columnName(key) + " = ?");
                fill.bind(1, entity->property(key).isRelation() ? Value{} : entity->property(key).defaultValue);
                fill.run();
            }
            for (const auto& join : layout.joins)
                if (!db.hasTable(join.table))
                    db.exec("CREATE TABLE " + Database::quoted(join.table) +
                            " (a INTEGER NOT NULL, b INTEGER NOT NULL); CREATE INDEX " +
                            Database::quoted(join.table + "_a") + " ON " + Database::quoted(join.table) + " (a)");
        }
        for (const MigrationStep& step : model.steps())
            if (step.from >= fromVersion && step.from < model.version())
                step.run(db);
        db.exec("PRAGMA user_version = " + std::to_string(model.version()));
        db.exec("COMMIT");
    } catch (...) {
        db.exec("ROLLBACK");
        throw;
    }
}

void Migration::checkSchema(Database& db, const Model& model, const QString& path)
{
    try {
        for (const Entity* entity : model.concreteEntities()) {
            const TableLayout layout = TableLayout::of(*entity);
            if (!db.hasTable(layout.table))
                damaged(path, QStringLiteral("Tabelle %1 fehlt").arg(QString::fromStdString(layout.table)));
            const auto existing = db.columns(layout.table);
            for (int key : layout.columns)
                if (std::find(existing.begin(), existing.end(), entity->property(key).name) == existing.end())
                    damaged(path, QStringLiteral("Spalte %1.%2 fehlt")
                                      .arg(QString::fromStdString(layout.table), entity->property(key).name));
            for (const auto& join : layout.joins)
                if (!db.hasTable(join.table))
                    damaged(path, QStringLiteral("Tabelle %1 fehlt").arg(QString::fromStdString(join.table)));
        }
    } catch (const DatabaseError& e) {
        damaged(path, QString::fromStdString(e.what()));
    }
}

void Migration::createSchema(Database& db, const Model& model)
{
    for (const Entity* entity : model.concreteEntities())
        db.exec(TableLayout::of(*entity).createSql());
    db.exec("PRAGMA application_id = " + std::to_string(DocumentFile::applicationId));
    db.exec("PRAGMA user_version = " + std::to_string(model.version()));
}

} // namespace store
