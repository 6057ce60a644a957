/*
 * Decides whether a file may be opened as a document and brings older formats up to the model's.
 * checkFile() looks at the raw bytes, and prepare() then works on the opened database: it checks
 * the format, and for an older file makes a backup and migrates inside a transaction. Old and
 * current files alike end in checkSchema(), which compares the tables with those the model would
 * make. createSchema() writes the same tables and format numbers into a new file.
 */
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
#include <cerrno>
#include <map>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace store {

namespace {
[[noreturn]] void damaged(const QString& path, const QString& detail)
{
    throw FileError::damaged(path, detail);
}

QString quotedName(const std::string& name)
{
    return QStringLiteral("„%1“").arg(FileError::printable(QString::fromStdString(name)));
}

// The schema objects the model makes, by name: type and the statement SQLite keeps for it. A
// table's statement depends on its column order in the file and is built when it is met.
struct Expected {
    std::string type;
    std::string sql;
    // Set for the tables of entities, whose `sql` stays empty; join tables and indexes have the
    // fixed statement instead.
    const TableLayout* layout = nullptr;
};

QString germanType(const std::string& type)
{
    if (type == "table")
        return QStringLiteral("Tabelle");
    if (type == "index")
        return QStringLiteral("Index");
    if (type == "trigger")
        return QStringLiteral("Auslöser (Trigger)");
    if (type == "view")
        return QStringLiteral("Sicht (View)");
    return QStringLiteral("Eintrag");
}

// The statement a table of the model has with the columns in the file's order, or an empty text
// when a column is not the model's.
std::string tableSqlInFileOrder(Database& db, const TableLayout& layout, const QString& path)
{
    // The order can differ between files of the same format, because a migration appends new
    // columns at the end while a new file has them in the model's order. Both an unknown and a
    // missing column end in a FileError.
    const auto existing = db.columns(layout.table);
    std::vector<int> order;
    // Column 0 is not matched with a property key; checkSchema() still covers it by comparing the
    // whole statement.
    for (std::size_t i = 1; i < existing.size(); ++i) {
        const auto found = std::find_if(layout.columns.begin(), layout.columns.end(), [&](int key) {
            return existing[i] == layout.entity->property(key).name;
        });
        if (found == layout.columns.end())
            damaged(path, QStringLiteral("unbekannte Spalte %1 in der Tabelle %2")
                              .arg(quotedName(existing[i]), quotedName(layout.table)));
        order.push_back(*found);
    }
    for (int key : layout.columns)
        if (std::find(order.begin(), order.end(), key) == order.end())
            damaged(path, QStringLiteral("in der Tabelle %1 fehlt die Spalte %2")
                              .arg(quotedName(layout.table), quotedName(layout.entity->property(key).name)));
    return layout.tableSql(order);
}
} // namespace

void Migration::checkFile(const QString& path)
{
    // Non-blocking, so that a pipe does not wait for a writer; the kind comes from the open file.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        // ENOTDIR means that a part of the path is not a folder, so the file cannot exist there
        // either.
        if (error == ENOENT || error == ENOTDIR)
            throw FileError::missing(path);
        throw FileError::unreadable(path, FileError::systemReason(error));
    }
    struct stat info {};
    const bool known = ::fstat(fd, &info) == 0;
    unsigned char header[100] = {};
    // Only a regular file is read. The result is judged after the close, so that no throw leaves
    // the descriptor open.
    const ssize_t read = known && S_ISREG(info.st_mode) ? ::pread(fd, header, sizeof header, 0) : 0;
    ::close(fd);
    if (known && S_ISDIR(info.st_mode))
        throw FileError::folder(path);
    if (!known || !S_ISREG(info.st_mode))
        throw FileError::special(path);
    // An empty or short file fails here too, as an SQLite header has 100 bytes. The length 16 is
    // given explicitly because the signature ends in a zero byte that counts.
    if (read < static_cast<ssize_t>(sizeof header) || QByteArray(reinterpret_cast<const char*>(header), 16) !=
                                                          QByteArray("SQLite format 3\0", 16))
        throw FileError::foreign(path);
    // Bytes 18 and 19: 1 for a rollback journal. Documents are never written in WAL mode, and
    // opening one would create files beside it.
    if (header[18] != 1 || header[19] != 1)
        damaged(path, QStringLiteral("der Dateikopf nennt eine unbekannte Schreibweise"));
}

Migration::Prepared Migration::prepare(Database& db, const QString& path, const Model& model, bool readOnly,
                                       const std::function<void()>& ensureIntact)
{
    std::int64_t appId = 0;
    std::int64_t version = 0;
    // A failure of these first queries is reported as damage to the file and not as a database
    // error.
    try {
        appId = db.queryInt("PRAGMA application_id");
        version = db.queryInt("PRAGMA user_version");
    } catch (const DatabaseError& e) {
        damaged(path, e.description());
    }
    // Comes before the version checks: in another program's database the version number would say
    // nothing about this format.
    if (appId != DocumentFile::applicationId)
        throw FileError::foreign(path);
    // The version is capped before the cast so that it fits an int in the message.
    if (version > model.version())
        throw FileError::newer(path, static_cast<int>(std::min<std::int64_t>(version, 1 << 30)), model.version());
    if (version < 1)
        damaged(path, QStringLiteral("ungültiges Dateiformat %1").arg(version));
    Prepared prepared;
    if (version < model.version()) {
        // Runs before the copy and before any change. The read-only refusal also precedes the
        // backup, so no copy is made for nothing.
        ensureIntact();
        if (readOnly)
            throw FileError::notMigrated(path, QStringLiteral("die Datei darf nicht geschrieben werden"));
        prepared.backupPath = backup(path, static_cast<int>(version));
    }
    // A refused migration leaves the file as it was, and no copy of it behind.
    const auto abandon = [&] {
        // Rolled back first, so that the copy still exists until the original is restored.
        if (prepared.migrating)
            db.exec("ROLLBACK");
        if (!prepared.backupPath.isEmpty())
            QFile::remove(prepared.backupPath);
    };
    try {
        if (!prepared.backupPath.isEmpty()) {
            // IMMEDIATE takes the write lock now rather than at the first change. `migrating` is
            // set only after this succeeds, so abandon() never rolls back a transaction that was
            // not begun.
            db.exec("BEGIN IMMEDIATE");
            prepared.migrating = true;
            migrate(db, model, static_cast<int>(version));
        }
        // For a migrated file this still runs inside the transaction, so a wrong result can be
        // undone. On success nothing is committed here: the caller gets `migrating` true and has
        // to end the transaction.
        checkSchema(db, model, path);
    } catch (const DatabaseError& e) {
        abandon();
        throw FileError::notMigrated(path, e.description());
    } catch (...) {
        abandon();
        throw;
    }
    return prepared;
}

QString Migration::integrityProblem(Database& db)
{
    try {
        Statement check = db.prepare("PRAGMA integrity_check(1)");
        // A sound database yields one row with the text "ok"; the argument 1 stops the check at
        // the first problem. The problem is returned, not thrown, and an empty text means there is
        // none.
        if (check.step() && check.holds(0, ValueType::String) &&
            std::get<QString>(check.value(0, ValueType::String)) == QLatin1String("ok"))
            return {};
        return QStringLiteral("die Prüfung der Datenbank findet Fehler");
    } catch (const DatabaseError& e) {
        return e.description();
    }
}

QString Migration::backup(const QString& path, int fromVersion)
{
    // Only the last suffix is split off: "Plan.v2.abc" of format 3 becomes "Plan.v2 (Sicherung
    // Format 3).abc", and if that exists, the next try ends in " 2.abc".
    const QFileInfo info(path);
    const QString stem = info.dir().filePath(info.completeBaseName() +
                                             QStringLiteral(" (Sicherung Format %1)").arg(fromVersion));
    const QString suffix = info.suffix().isEmpty() ? QString() : "." + info.suffix();
    QString target = stem + suffix;
    for (int n = 2; QFileInfo::exists(target); ++n)
        target = stem + QStringLiteral(" %1").arg(n) + suffix;
    // QFile::copy does not overwrite, so a file that appears under the name after the check leads
    // to an error and is not lost.
    if (!QFile::copy(path, target))
        throw FileError::noBackup(path);
    return target;
}

// New tables and columns are inferred from the model; the explicit steps do what cannot be inferred.
// Runs inside the caller's transaction.
void Migration::migrate(Database& db, const Model& model, int fromVersion)
{
    for (const Entity* entity : model.concreteEntities()) {
        const TableLayout layout = TableLayout::of(*entity);
        // A missing table is made with the same createSql() as in a new file, so there is nothing
        // to add to it afterwards.
        if (!db.hasTable(layout.table)) {
            db.exec(layout.createSql());
            continue;
        }
        const auto existing = db.columns(layout.table);
        for (int key : layout.columns) {
            const std::string name = entity->property(key).name;
            if (std::find(existing.begin(), existing.end(), name) != existing.end())
                continue;
            db.exec("ALTER TABLE " + Database::quoted(layout.table) + " ADD COLUMN " + layout.columnName(key) + " " +
                    layout.columnType(key));
            // Rows that were there before have NULL in the added column. Attributes get the
            // model's default in all of them, relations an empty value, that is, no link.
            Statement fill = db.prepare("UPDATE " + Database::quoted(layout.table) + " SET " +
                                        layout.columnName(key) + " = ?");
            fill.bind(1, entity->property(key).isRelation() ? Value{} : entity->property(key).defaultValue);
            fill.run();
        }
        for (const auto& join : layout.joins)
            if (!db.hasTable(join.table))
                db.exec(TableLayout::joinSql(join) + ";" + TableLayout::joinIndexSql(join));
    }
    // From format 2 to 4 the steps with `from` 2 and 3 run, in the order the model lists them.
    // They come after the tables and columns above and may rely on them.
    for (const MigrationStep& step : model.steps())
        if (step.from >= fromVersion && step.from < model.version())
            step.run(db);
    // Written last and within the transaction, so a rollback restores the old number as well.
    db.exec("PRAGMA user_version = " + std::to_string(model.version()));
}

// Exactly the model's schema: every table, column and index it makes, each as it makes it, and
// nothing else. A foreign trigger would run on our saves, a foreign index or constraint could
// make them fail.
void Migration::checkSchema(Database& db, const Model& model, const QString& path)
{
    std::vector<TableLayout> layouts;
    for (const Entity* entity : model.concreteEntities())
        layouts.push_back(TableLayout::of(*entity));
    std::map<std::string, Expected> expected;
    // Starts only when `layouts` is complete: the map keeps pointers into the vector, and a later
    // push_back could move its elements.
    for (const TableLayout& layout : layouts) {
        expected[layout.table] = {"table", {}, &layout};
        for (const auto& join : layout.joins) {
            expected[join.table] = {"table", TableLayout::joinSql(join), nullptr};
            expected[TableLayout::joinIndexName(join)] = {"index", TableLayout::joinIndexSql(join), nullptr};
        }
    }
    try {
        Statement objects = db.prepare("SELECT type, name, sql FROM sqlite_master");
        while (objects.step()) {
            const auto text = [&](int column) {
                // SQLite keeps NULL instead of a statement for the indexes it makes itself; that
                // reads as an empty text here.
                return objects.holds(column, ValueType::String)
                           ? std::get<QString>(objects.value(column, ValueType::String)).toStdString()
                           : std::string();
            };
            const std::string type = text(0);
            const std::string name = text(1);
            const auto found = expected.find(name);
            if (found == expected.end() || found->second.type != type)
                damaged(path, QStringLiteral("fremder Eintrag in der Datei: %1 %2").arg(germanType(type), quotedName(name)));
            const std::string want = found->second.layout ? tableSqlInFileOrder(db, *found->second.layout, path)
                                                          : found->second.sql;
            // Compared character by character. Even a change of spacing in the statements
            // TableLayout builds would make existing documents count as damaged.
            if (text(2) != want)
                damaged(path, QStringLiteral("%1 %2 ist anders angelegt als in einem Stundenplan-Dokument")
                                  .arg(germanType(type), quotedName(name)));
            // What has been found is struck off, so whatever is left after the loop is missing
            // from the file; the first by name is reported.
            expected.erase(found);
        }
    } catch (const DatabaseError& e) {
        damaged(path, e.description());
    }
    if (!expected.empty())
        damaged(path, QStringLiteral("%1 %2 fehlt")
                          .arg(germanType(expected.begin()->second.type), quotedName(expected.begin()->first)));
}

void Migration::createSchema(Database& db, const Model& model)
{
    for (const Entity* entity : model.concreteEntities())
        db.exec(TableLayout::of(*entity).createSql());
    // These two numbers are what prepare() looks at first; without them it would refuse the new
    // file. No transaction is begun here, so making the schema all or nothing is up to the caller.
    db.exec("PRAGMA application_id = " + std::to_string(DocumentFile::applicationId));
    db.exec("PRAGMA user_version = " + std::to_string(model.version()));
}

} // namespace store
