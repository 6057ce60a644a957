#include "DocumentFile.h"

#include "Context.h"
#include "DocumentLoader.h"
#include "Migration.h"
#include "Model.h"
#include "Replacement.h"
#include "WriteRule.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QLockFile>

#include <algorithm>
#include <future>
#include <optional>
#include <stdexcept>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace store {

struct DocumentFile::Statements {
    TableLayout layout;
    Statement insert;
    std::optional<Statement> update;
    Statement remove;
    std::vector<Statement> clearJoin; // per layout.joins entry
    std::vector<Statement> addJoin;

    Statements(Database& db, const Entity& entity)
        : layout(TableLayout::of(entity)), insert(db.prepare(layout.insertSql())), remove(db.prepare(layout.deleteSql()))
    {
        if (!layout.columns.empty())
            update.emplace(db.prepare(layout.updateSql()));
        for (const auto& join : layout.joins) {
            clearJoin.push_back(db.prepare("DELETE FROM " + Database::quoted(join.table) + " WHERE a = ?"));
            addJoin.push_back(db.prepare("INSERT INTO " + Database::quoted(join.table) + " (a, b) VALUES (?, ?)"));
        }
    }
};

namespace {
void configure(Database& db)
{
    // A rollback journal, not WAL: documents live on shares and sticks, where WAL's shared memory fails.
    db.exec("PRAGMA journal_mode = DELETE");
    db.exec("PRAGMA synchronous = FULL");
}

struct Lock {
    std::unique_ptr<QLockFile> file;
    QString holder;   // who holds it, when another program does
    QString obstacle; // what stands under its name, when that is no lock file at all
};

// A lock file that says nothing readable was left by a program that ended while it wrote it. It is
// taken over once it is no longer brand-new, when its writer may still be at it, and no running
// program holds it.
bool takeOverUnreadable(QLockFile& lock, const QString& lockPath)
{
    constexpr qint64 brandNewSeconds = 10;
    const QDateTime written = QFileInfo(lockPath).lastModified();
    return written.isValid() && written.secsTo(QDateTime::currentDateTime()) >= brandNewSeconds &&
           lock.removeStaleLockFile() && lock.tryLock(0);
}

// What stands under a lock's name that is no lock file of this program's, empty for a lock file or
// nothing. Qt reads a lock file whole as one line, so a large file planted there would hold the
// program for seconds and take as much memory: it is never read, nor is anything but a regular
// file (a pipe would wait for ever, a link would be read and removed wherever it leads).
QString notALock(const QString& lockPath)
{
    // Process id, program, computer and boot id: a few hundred bytes at most.
    constexpr qint64 largestLock = 4096;
    if (QString what = WriteRule::notRegular(lockPath); !what.isEmpty())
        return what;
    struct stat st {};
    if (::lstat(QFile::encodeName(lockPath).constData(), &st) != 0 || st.st_size <= largestLock)
        return {};
    return QStringLiteral("eine Datei von %1 Bytes, die keine Sperrdatei dieses Programms ist")
        .arg(QLocale(QLocale::German).toString(qint64(st.st_size)));
}

QString lockObstacle(const QString& lockPath)
{
    const QString what = notALock(lockPath);
    return what.isEmpty() ? what
                          : QStringLiteral("unter dem Namen ihrer Sperrdatei „%1“ steht %2")
                                .arg(FileError::printable(QFileInfo(lockPath).fileName()), what);
}

// The lock of a document lies beside it. It is kept for the whole session (no stale time), and
// taken over only when the program that left it is gone.
Lock takeLock(const QString& path)
{
    const QFileInfo info(path);
    const QString lockPath = info.dir().filePath("." + info.fileName() + ".lock");
    if (QString obstacle = lockObstacle(lockPath); !obstacle.isEmpty())
        return {nullptr, {}, std::move(obstacle)};
    auto lock = std::make_unique<QLockFile>(lockPath);
    lock->setStaleLockTime(0);
    if (lock->tryLock(0))
        return {std::move(lock), {}, {}};
    if (lock->error() != QLockFile::LockFailedError)
        return {};
    qint64 pid = 0;
    QString host, program;
    if (!lock->getLockInfo(&pid, &host, &program))
        return takeOverUnreadable(*lock, lockPath) ? Lock{std::move(lock), {}, {}} : Lock{};
    return {nullptr, QStringLiteral("in einem anderen Programm geöffnet (%1 auf dem Rechner „%2“, Prozess %3)")
                         .arg(FileError::printable(program), FileError::printable(host))
                         .arg(pid), {}};
}

// Why the lock could not be had, after "kann nicht für dieses Programm gesperrt werden".
QString notLocked(const Lock& lock)
{
    return lock.obstacle.isEmpty() ? QString() : QStringLiteral(": ") + lock.obstacle;
}

// Makes a rename durable: the directory entry is flushed too.
void syncDirectory(const QString& dir)
{
    const int fd = ::open(QFile::encodeName(dir).constData(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}
} // namespace

DocumentFile::DocumentFile(QString path, Database db, Context& context)
    : path_(std::move(path)), db_(std::move(db)), context_(context)
{
}

DocumentFile::~DocumentFile() = default;

LoadedDocument DocumentFile::open(const QString& path, const Model& model)
{
    Migration::checkFile(path);
    const QFileInfo info(path);
    const QString name = FileError::printable(info.fileName());
    Lock lock;
    QString readOnly;
    if (const QString obstacle = WriteRule::fileObstacle(path); !obstacle.isEmpty()) {
        readOnly = QStringLiteral("In die Datei „%1“ kann nicht gesichert werden: %2.").arg(name, obstacle);
    } else {
        lock = takeLock(path);
        if (!lock.file)
            readOnly = lock.holder.isEmpty()
                           ? QStringLiteral("Die Datei „%1“ kann nicht für dieses Programm gesperrt werden%2.")
                                 .arg(name, notLocked(lock))
                           : QStringLiteral("Die Datei „%1“ ist schon %2.").arg(name, lock.holder);
        else
            Replacement::removeLeftovers(path);
    }
    std::optional<Database> db;
    try {
        db.emplace(path, readOnly.isEmpty() ? Database::Mode::OpenExisting : Database::Mode::ReadOnly);
    } catch (const DatabaseError& e) {
        throw FileError::unreadable(path, e.description());
    }
    try {
        if (readOnly.isEmpty())
            configure(*db);
        // The first read finishes a save that was cut off (SQLite rolls its journal back), before
        // a second connection looks at the file.
        db->queryInt("PRAGMA schema_version");
    } catch (const DatabaseError& e) {
        throw FileError::damaged(path, e.description());
    }
    // SQLite's own check reads every page and compares every index with its table (an index that
    // lacks rows would break the first save that touches it); it runs on a connection of its own
    // while the records are read, and the file is refused all the same before anything is handed out.
    std::future<QString> integrity = std::async(std::launch::async, [path] {
        try {
            Database check(path, Database::Mode::ReadOnly);
            return Migration::integrityProblem(check);
        } catch (const DatabaseError& e) {
            return e.description();
        }
    });
    const auto ensureIntact = [&] {
        if (!integrity.valid())
            return;
        const QString problem = integrity.get();
        if (!problem.isEmpty())
            throw FileError::damaged(path, problem);
    };
    std::optional<Migration::Prepared> prepared;
    LoadedDocument loaded;
    try {
        prepared = Migration::prepare(*db, path, model, !readOnly.isEmpty(), ensureIntact);
        loaded.context = std::make_unique<Context>(model);
        DocumentLoader(*db, *loaded.context, path).load();
        ensureIntact();
        if (prepared->migrating)
            db->exec("COMMIT");
    } catch (...) {
        if (integrity.valid())
            integrity.wait();
        if (prepared && prepared->migrating) {
            db->exec("ROLLBACK");
            QFile::remove(prepared->backupPath);
        }
        try {
            throw;
        } catch (const FileError&) {
            throw;
        } catch (const DatabaseError& e) {
            throw FileError::damaged(path, e.description());
        } catch (const std::bad_alloc&) {
            throw FileError::damaged(path, QStringLiteral("der Arbeitsspeicher reicht nicht"));
        } catch (const std::exception&) {
            throw FileError::damaged(path, QStringLiteral("ein unerwarteter Fehler beim Lesen"));
        }
    }
    loaded.file.reset(new DocumentFile(path, std::move(*db), *loaded.context));
    loaded.file->backupPath_ = prepared->backupPath;
    loaded.file->readOnlyReason_ = readOnly;
    loaded.file->lock_ = std::move(lock.file);
    return loaded;
}

std::unique_ptr<DocumentFile> DocumentFile::saveAs(const QString& path, Context& context, DocumentFile* replacing)
{
    const QFileInfo info(path);
    Replacement replacement(path);
    if (!replacement.ok())
        throw FileError::notSaved(path, replacement.reason());
    const bool sameName =
        replacing && info.exists() && QFileInfo(replacing->path_).canonicalFilePath() == info.canonicalFilePath();
    // Opened for reading only, after asking: under its own name it is never written, even when its
    // lock could be had by now.
    if (sameName && replacing->isReadOnly())
        throw FileError::notSaved(path, replacing->readOnlyReason_);
    const bool sameFile = sameName && replacing->lock_;
    Lock lock;
    if (sameFile)
        lock.file = std::move(replacing->lock_);
    else
        lock = takeLock(path);
    if (!lock.holder.isEmpty())
        throw FileError::inUse(path, lock.holder);
    // A lock file no program can be named for, just written by one that may be at work on the file.
    if (!lock.file)
        throw FileError::notSaved(path, QStringLiteral("sie kann nicht für dieses Programm gesperrt werden") +
                                            notLocked(lock));
    try {
        {
            Database db(replacement.temporaryPath(), Database::Mode::Create);
            configure(db);
            db.exec("BEGIN IMMEDIATE");
            Migration::createSchema(db, context.model());
            DocumentFile writer(replacement.temporaryPath(), std::move(db), context);
            for (const Entity* entity : context.model().concreteEntities()) {
                const TableLayout layout = TableLayout::of(*entity);
                for (Record* record : context.all(*entity)) {
                    if (QString why = context.model().problem(*record); !why.isEmpty())
                        throw FileError(why);
                    writer.writeRow(rowOf(layout, record, ~std::uint64_t{0}, true));
                }
            }
            writer.db_.exec("COMMIT");
        }
        if (QString why = replacement.takeName(); !why.isEmpty())
            throw FileError(why);
        syncDirectory(info.absolutePath());
        Database db(path, Database::Mode::OpenExisting);
        configure(db);
        std::unique_ptr<DocumentFile> file(new DocumentFile(path, std::move(db), context));
        file->lock_ = std::move(lock.file);
        for (auto& entry : context.byId_)
            entry.second->persisted_ = entry.second->live_;
        context.allSaved();
        context.freeDeadRecords();
        return file;
    } catch (const DatabaseError& e) {
        if (sameFile)
            replacing->lock_ = std::move(lock.file);
        throw FileError::notSaved(path, e.description());
    } catch (const FileError& e) {
        if (sameFile)
            replacing->lock_ = std::move(lock.file);
        throw FileError::notSaved(path, e.message());
    }
}

void DocumentFile::save()
{
    if (std::unique_ptr<SaveRows> rows = takeRows()) {
        writeRows(*rows);
        rowsWritten(*rows);
    }
}

std::unique_ptr<SaveRows> DocumentFile::takeRows() const
{
    if (context_.inAction())
        throw std::logic_error("a save inside an open action");
    std::unique_ptr<SaveRows> rows;
    const std::function<bool()> piece = takeRowsInPieces(rows);
    while (piece()) {
    }
    return rows;
}

std::function<bool()> DocumentFile::takeRowsInPieces(std::unique_ptr<SaveRows>& rows) const
{
    struct Taking {
        std::unique_ptr<SaveRows> rows;
        std::unordered_map<Record*, std::uint64_t>::const_iterator next;
        std::unordered_map<const Entity*, TableLayout> layouts;
    };
    rows.reset();
    auto taking = std::make_shared<Taking>();
    return [this, &rows, taking] {
        Taking& t = *taking;
        // Half an action is never written: an action held open across turns of the event loop (an
        // import started while the save waited between two pieces) has the walk wait for its end.
        if (context_.inAction()) {
            t.rows.reset();
            return true;
        }
        // A change between two pieces may have moved the entries walked: the walk begins again.
        if (!t.rows || t.rows->revision != context_.revision()) {
            if (context_.dirty_.empty())
                return false;
            if (isReadOnly())
                throw FileError::notSaved(path_, readOnlyReason_);
            t.rows = std::make_unique<SaveRows>();
            t.rows->revision = context_.revision();
            t.rows->rows.reserve(context_.dirty_.size());
            t.next = context_.dirty_.begin();
        }
        for (std::size_t n = 0; n < Context::pieceSize && t.next != context_.dirty_.end(); ++n, ++t.next)
            takeRow(*t.next, *t.rows, t.layouts);
        if (t.next != context_.dirty_.end())
            return true;
        rows = std::move(t.rows);
        return false;
    };
}

// A value that opening would refuse is never written: the file would not open again. The first
// such value found refuses the whole save, before anything is written.
void DocumentFile::takeRow(const std::pair<Record* const, std::uint64_t>& dirty, SaveRows& rows,
                           std::unordered_map<const Entity*, TableLayout>& layouts) const
{
    Record* record = dirty.first;
    if (record->live_) {
        if (QString why = context_.model().problem(*record); !why.isEmpty())
            throw FileError::notSaved(path_, why);
    } else if (!record->persisted_) {
        return;
    }
    auto layout = layouts.find(&record->entity());
    if (layout == layouts.end())
        layout = layouts.emplace(&record->entity(), TableLayout::of(record->entity())).first;
    rows.rows.push_back(rowOf(layout->second, record, dirty.second, !record->persisted_));
    rows.persisted.emplace_back(record, record->live_);
}

void DocumentFile::writeRows(SaveRows& rows)
{
    // Table by table in the order of the ids: SQLite then appends to and deletes from its trees in
    // order, where the order of the hash map sent it all over them (a whole import is rewritten).
    std::sort(rows.rows.begin(), rows.rows.end(), [](const SaveRow& a, const SaveRow& b) {
        return a.entity != b.entity ? std::less<const Entity*>()(a.entity, b.entity) : a.id < b.id;
    });
    try {
        db_.exec("BEGIN IMMEDIATE");
        for (const SaveRow& row : rows.rows) {
            writeRow(row);
            rows.written.fetch_add(1, std::memory_order_relaxed);
        }
        db_.exec("COMMIT");
        std::vector<SaveRow>().swap(rows.rows);
    } catch (const DatabaseError& e) {
        try {
            db_.exec("ROLLBACK");
        } catch (const DatabaseError&) {
            // SQLite may have rolled back already; the file is unchanged either way.
        }
        throw FileError::notSaved(path_, e.description());
    }
}

void DocumentFile::rowsWritten(const SaveRows& rows)
{
    const std::function<bool()> piece = rowsWrittenInPieces(rows);
    while (piece()) {
    }
}

std::function<bool()> DocumentFile::rowsWrittenInPieces(const SaveRows& rows)
{
    struct Telling {
        std::size_t next = 0;
        bool told = false;
    };
    auto telling = std::make_shared<Telling>();
    return [this, &rows, telling] {
        Telling& t = *telling;
        if (!t.told) {
            const std::size_t end = std::min(rows.persisted.size(), t.next + Context::pieceSize);
            for (; t.next < end; ++t.next)
                rows.persisted[t.next].first->persisted_ = rows.persisted[t.next].second;
            if (t.next < rows.persisted.size())
                return true;
            t.told = true;
            // Rows are written as the records are when they are written, so a record changed
            // meanwhile stays to be written again; only a save of the very state it took clears them all.
            if (context_.revision() != rows.revision)
                return false;
            context_.allSaved();
        }
        return context_.freeDeadRecordsPiece();
    };
}

DocumentFile::Statements& DocumentFile::statementsFor(const Entity& entity)
{
    auto& slot = statements_[&entity];
    if (!slot)
        slot = std::make_unique<Statements>(db_, entity);
    return *slot;
}

// One record's row as it is now: a fresh row for a record the file does not have yet, an update
// for one it has, a deletion for one that is gone; with the join rows of the keys asked for.
SaveRow DocumentFile::rowOf(const TableLayout& layout, Record* record, std::uint64_t joinKeys, bool fresh)
{
    SaveRow row{&record->entity(), record->id_, record->live_, fresh, {}, {}};
    if (!record->live_) {
        joinKeys = ~std::uint64_t{0};
    } else {
        row.values.reserve(layout.columns.size());
        for (int key : layout.columns) {
            const Value& value = record->values_[key];
            const auto* link = std::get_if<Record*>(&value);
            row.values.push_back(link ? Value{(*link)->id_} : value);
        }
    }
    for (std::size_t i = 0; i < layout.joins.size(); ++i) {
        if (!(joinKeys & (std::uint64_t{1} << layout.joins[i].key)))
            continue;
        std::vector<std::int64_t> ids;
        if (record->live_)
            for (Record* other : record->toMany(layout.joins[i].key))
                ids.push_back(other->id_);
        row.joins.emplace_back(i, std::move(ids));
    }
    return row;
}

void DocumentFile::writeRow(const SaveRow& row)
{
    Statements& s = statementsFor(*row.entity);
    if (!row.live) {
        s.remove.bind(1, row.id);
        s.remove.run();
        writeJoins(row, s, true);
        return;
    }
    if (row.fresh) {
        int index = 1;
        s.insert.bind(index++, row.id);
        for (const Value& value : row.values)
            s.insert.bind(index++, value);
        s.insert.run();
    } else if (s.update) {
        int index = 1;
        for (const Value& value : row.values)
            s.update->bind(index++, value);
        s.update->bind(index, row.id);
        s.update->run();
    }
    writeJoins(row, s, !row.fresh);
}

void DocumentFile::writeJoins(const SaveRow& row, Statements& s, bool clear)
{
    for (const auto& [i, ids] : row.joins) {
        if (clear) {
            s.clearJoin[i].bind(1, row.id);
            s.clearJoin[i].run();
        }
        for (std::int64_t other : ids) {
            s.addJoin[i].bind(1, row.id);
            s.addJoin[i].bind(2, other);
            s.addJoin[i].run();
        }
    }
}

} // namespace store
