#pragma once

#include "Database.h"
#include "FileError.h"
#include "SaveRows.h"
#include "TableLayout.h"

#include <QString>

#include <functional>
#include <memory>
#include <unordered_map>
#include <utility>

class QLockFile;

namespace store {

class Context;
class Model;
class Record;

struct LoadedDocument;

// The SQLite file of one document. Opening checks, migrates (after a backup copy) and reads the
// whole school; saving writes, in place and in one transaction, only what changed since.
class DocumentFile {
public:
    static constexpr std::int64_t applicationId = 0x5441564F; // "TAVO"

    ~DocumentFile();

    // Checks the whole file before it reads it, and reads it whole before it hands anything out.
    // A file that cannot be written, or that another program holds, is opened for reading only.
    // Throws FileError; a file that is refused is left as it was.
    static LoadedDocument open(const QString& path, const Model& model);
    // Writes the whole graph into a new file that then replaces `path` at once; `replacing`, the
    // file the context was saved in so far, hands over its lock when it is the same file. Throws
    // FileError; the context keeps all its changes then.
    static std::unique_ptr<DocumentFile> saveAs(const QString& path, Context& context,
                                                DocumentFile* replacing = nullptr);
    // Writes what changed since the last save. Throws FileError; nothing is lost then and the
    // next save tries again.
    void save();
    // The same save in three steps, so that the writing can run on another thread while the
    // window's thread goes on: the rows taken from the records (null when nothing changed; throws
    // FileError as save does), written (on any thread, while the records are not changed and the
    // file is not touched otherwise; throws FileError and changes nothing then), and then told to
    // the records on their thread. A change made while the rows were written is saved next time.
    // The written rows are let go on the writing thread.
    std::unique_ptr<SaveRows> takeRows() const;
    void writeRows(SaveRows& rows);
    void rowsWritten(const SaveRows& rows);
    // The first and the last step a few milliseconds at a time, for a caller that keeps an event
    // loop turning (after an import they take a tenth of a second each): each call does the next
    // piece, false once it is done, when `rows` holds the rows taken. Nothing may change the
    // records between two pieces, and `rows` must outlive them. No row is taken while an action is
    // open: the pieces wait for its end and take the rows then (`takeRows` inside one is a fault).
    [[nodiscard]] std::function<bool()> takeRowsInPieces(std::unique_ptr<SaveRows>& rows) const;
    [[nodiscard]] std::function<bool()> rowsWrittenInPieces(const SaveRows& rows);

    const QString& path() const { return path_; }
    // Why the file is open for reading only, in German for the user; empty when it is writable.
    const QString& readOnlyReason() const { return readOnlyReason_; }
    bool isReadOnly() const { return !readOnlyReason_.isEmpty(); }
    // The copy made before an older file was migrated, empty otherwise.
    const QString& backupPath() const { return backupPath_; }

private:
    struct Statements;

    DocumentFile(QString path, Database db, Context& context);
    Statements& statementsFor(const Entity& entity);
    void takeRow(const std::pair<Record* const, std::uint64_t>& dirty, SaveRows& rows,
                 std::unordered_map<const Entity*, TableLayout>& layouts) const;
    static SaveRow rowOf(const TableLayout& layout, Record* record, std::uint64_t joinKeys, bool fresh);
    void writeRow(const SaveRow& row);
    void writeJoins(const SaveRow& row, Statements& statements, bool clear);

    QString path_;
    QString backupPath_;
    QString readOnlyReason_;
    // Beside the file while this program may write it, so that a second program reads only.
    std::unique_ptr<QLockFile> lock_;
    Database db_;
    Context& context_;
    std::unordered_map<const Entity*, std::unique_ptr<Statements>> statements_;
};

struct LoadedDocument {
    std::unique_ptr<Context> context;
    std::unique_ptr<DocumentFile> file;
};

} // namespace store
