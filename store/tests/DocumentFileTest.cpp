/*
 * Checks how documents are saved, opened, locked and migrated, using real files in temporary
 * directories. The usual path builds records in a context, writes them with saveAs(), opens the
 * file into a second context and compares the two graphs as text. Tests of refusals spoil the file
 * or its lock instead and compare hashes to show that the bytes stayed as they were. A writable
 * DocumentFile holds the document's lock while it lives, so whether a test keeps or drops it
 * decides if the next open may write. Two tests fork, to get a dead lock owner or an ordinary
 * user.
 */
#include "Context.h"
#include "Database.h"
#include "DocumentFile.h"
#include "GraphDump.h"
#include "Migration.h"
#include "TestRecords.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <stdexcept>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using store::Context;
using store::DocumentFile;
using store::FileError;

namespace {

QByteArray hashOf(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

// Googletest builds a new fixture for each test, so every test starts with its own directory and a
// context whose records have not been saved yet.
class DocumentFileTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // Built from `dir`, which must therefore stay declared before it.
    QString path = dir.filePath("schule.tavo");
    Context ctx{testModel()};
    // `halter` and `teil` belong to `ctx`; a reopened document has its own records, which the
    // tests look up through all().
    Halter* halter = nullptr;
    Teil* teil = nullptr;

    void SetUp() override
    {
        // The action has to end before a test saves, because a save inside an open action throws.
        Context::Action action(ctx, "Anlegen");
        halter = ctx.insert<Halter>();
        halter->setName("Hälter");
        teil = ctx.insert<Teil>();
        teil->setHalter(halter);
        teil->setFlag(true);
        teil->setNr(-4);
        teil->setWert(2.75);
        // Umlauts, both kinds of quotes and a semicolon would break the statement if the text were
        // pasted into SQL unescaped.
        teil->setText("Grüße \"quoted\" ' ;");
        teil->setDatum(QDate(2026, 2, 29 - 1));
        teil->setZeit(QDateTime(QDate(2026, 3, 1), QTime(7, 45, 1, 5), Qt::UTC));
        // The length is given because the first byte is zero: without it the array would end there
        // and be empty.
        teil->setDaten(QByteArray("\x00\x01\xff", 3));
        Teil* second = ctx.insert<Teil>();
        teil->setNach(second);
        Marke* marke = ctx.insert<Marke>();
        marke->setHalter(halter);
        marke->link(Marke::Key::teile, teil);
        marke->link(Marke::Key::teile, second);
    }

    // Each call loads a separate context, and a result that is not kept gives up any lock it took
    // at the end of the statement.
    store::LoadedDocument reopen() { return DocumentFile::open(path, testModel()); }

    // Writes a file of another format version or application to test refusals.
    void stamp(const std::string& pragma)
    {
        store::Database db(path, store::Database::Mode::OpenExisting);
        db.exec(pragma);
    }
};

TEST_F(DocumentFileTest, EveryFieldAndRelationRoundTrips)
{
    DocumentFile::saveAs(path, ctx);
    EXPECT_FALSE(ctx.hasUnsavedChanges());
    auto loaded = reopen();
    EXPECT_EQ(graphDump(*loaded.context), graphDump(ctx));
    EXPECT_FALSE(loaded.context->canUndo());
    EXPECT_FALSE(loaded.context->hasUnsavedChanges());
}

TEST_F(DocumentFileTest, SavingInPlaceWritesChangesDeletesAndUndos)
{
    DocumentFile::saveAs(path, ctx);
    auto doc = reopen();
    Context& c = *doc.context;
    auto* h = static_cast<Halter*>(c.all(Halter::entity()).front());
    {
        Context::Action action(c, "Ändern");
        h->setZahl(42);
        Teil* linked = nullptr;
        // Only the first part belongs to `h`, and its nach is the second, so the loop finds
        // exactly that one.
        for (Teil* t : h->teile())
            if (t->nach())
                linked = t;
        c.remove(linked);
        Marke* neu = c.insert<Marke>();
        neu->setTitel("neu");
        // With the linked part gone, the front of the list is the part that was `second` in
        // SetUp().
        neu->link(Marke::Key::teile, c.all(Teil::entity()).front());
    }
    doc.file->save();
    EXPECT_EQ(graphDump(*reopen().context), graphDump(c));

    // The undone records are already on disk, so the next save has to delete the new Marke and
    // bring back the removed part; `ctx` still holds that first state.
    c.undo();
    doc.file->save();
    EXPECT_EQ(graphDump(*reopen().context), graphDump(ctx));
}

// Records deleted for good wait apart for the file while later actions run, and still leave it.
TEST_F(DocumentFileTest, ADeletionNoStepCanTakeBackStillReachesTheFileAtTheNextSave)
{
    DocumentFile::saveAs(path, ctx);
    auto doc = reopen();
    Context& c = *doc.context;
    {
        Context::Action action(c, "Löschen");
        // Walks a copy, since remove() takes records out of the context's list during the loop.
        for (store::Record* r : std::vector<store::Record*>(c.all(Teil::entity())))
            c.remove(r);
    }
    // From here no undo step refers to the deleted parts, while the file still has their rows.
    c.clearUndo();
    for (const int zahl : {1, 2}) {
        Context::Action action(c, "Ändern");
        static_cast<Halter*>(c.all(Halter::entity()).front())->setZahl(zahl);
    }
    doc.file->save();
    const auto wieder = reopen();
    EXPECT_TRUE(wieder.context->all(Teil::entity()).empty());
    EXPECT_EQ(graphDump(*wieder.context), graphDump(c));
}

TEST_F(DocumentFileTest, SaveAsReplacesAnExistingFileWhole)
{
    QFile junk(path);
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("alt");
    junk.close();
    DocumentFile::saveAs(path, ctx);
    EXPECT_EQ(graphDump(*reopen().context), graphDump(ctx));
    // Hidden entries count too, so a leftover temporary file or `.schule.tavo.lock` would raise
    // the number above 1.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

TEST_F(DocumentFileTest, FailedSaveIsReportedAndLosesNothing)
{
    auto file = DocumentFile::saveAs(path, ctx);
    {
        Context::Action action(ctx, "Ändern");
        halter->setZahl(99);
    }
    {
        // Another program holds the file: the save cannot get its lock.
        store::Database other(path, store::Database::Mode::OpenExisting);
        // SQLite grants an exclusive transaction to one connection at a time, so the save below
        // fails until the rollback.
        other.exec("BEGIN EXCLUSIVE");
        EXPECT_THROW(file->save(), FileError);
        EXPECT_TRUE(ctx.hasUnsavedChanges());
        other.exec("ROLLBACK");
    }
    file->save();
    EXPECT_EQ(graphDump(*reopen().context), graphDump(ctx));
}

// A save of many records takes and tells its rows in pieces: a change before the last piece is
// taken too, one made once the rows are taken stays unsaved, and the records deleted for good go
// once the file has heard of them.
TEST_F(DocumentFileTest, ASaveInPiecesMarksSavedOnlyWhatItWrote)
{
    DocumentFile::saveAs(path, ctx);
    auto doc = reopen();
    Context& c = *doc.context;
    auto* h = static_cast<Halter*>(c.all(Halter::entity()).front());
    {
        Context::Action action(c, "Viele");
        for (store::Record* r : std::vector<store::Record*>(c.all(Teil::entity())))
            c.remove(r);
        // Enough records that the first take() cannot finish and returns true, which leaves room
        // for a change between pieces.
        for (int i = 0; i < 10000; ++i)
            c.insert<Marke>()->setHalter(h);
    }
    c.clearUndo();
    const auto change = [&](int zahl) {
        Context::Action action(c, "Ändern");
        h->setZahl(zahl);
    };
    std::unique_ptr<store::SaveRows> rows;
    // take() returns true while work remains and fills `rows` only at the end; then writeRows()
    // stores them and tell() marks them saved, piece by piece.
    const std::function<bool()> take = doc.file->takeRowsInPieces(rows);
    ASSERT_TRUE(take());
    // Arrives before the last piece, so the file gets zahl 1.
    change(1);
    while (take()) {
    }
    ASSERT_TRUE(rows);
    doc.file->writeRows(*rows);
    const std::function<bool()> tell = doc.file->rowsWrittenInPieces(*rows);
    ASSERT_TRUE(tell());
    // The rows are already written with zahl 1, so 2 must survive the remaining calls of tell() as
    // an unsaved change.
    change(2);
    while (tell()) {
    }
    EXPECT_TRUE(c.hasUnsavedChanges());
    EXPECT_EQ(static_cast<Halter*>(reopen().context->all(Halter::entity()).front())->zahl(), 1);

    doc.file->save();
    EXPECT_FALSE(c.hasUnsavedChanges());
    EXPECT_EQ(graphDump(*reopen().context), graphDump(c));
}

// An action held open across the pieces of a save (an import that began while the save waited
// between two of them) is never written in half: the pieces take nothing until it is over and then
// take all of it. A save asked for inside an action is a fault.
TEST_F(DocumentFileTest, ASaveInPiecesWaitsForAnOpenActionToEnd)
{
    DocumentFile::saveAs(path, ctx);
    auto doc = reopen();
    Context& c = *doc.context;
    auto* h = static_cast<Halter*>(c.all(Halter::entity()).front());
    {
        Context::Action action(c, "Viele");
        for (int i = 0; i < 10000; ++i)
            c.insert<Marke>()->setHalter(h);
    }
    std::unique_ptr<store::SaveRows> rows;
    const std::function<bool()> take = doc.file->takeRowsInPieces(rows);
    ASSERT_TRUE(take());
    {
        Context::Action offen(c, "Import");
        for (store::Record* r : std::vector<store::Record*>(c.all(Marke::entity())))
            c.remove(r);
        // True here means not finished: the calls return without waiting, and `rows` stays null
        // while `offen` lives.
        for (int i = 0; i < 3; ++i)
            EXPECT_TRUE(take()) << "rows taken inside the open action";
        EXPECT_FALSE(rows);
        h->setName("halb");
        // save() cannot wait for an action that its own caller holds open, so it throws. The name
        // set afterwards shows that the action goes on and that its last state is what gets
        // written.
        EXPECT_THROW(doc.file->save(), std::logic_error);
        h->setName("ganz");
    }
    while (take()) {
    }
    ASSERT_TRUE(rows);
    doc.file->writeRows(*rows);
    doc.file->rowsWritten(*rows);
    EXPECT_FALSE(c.hasUnsavedChanges());
    EXPECT_EQ(graphDump(*reopen().context), graphDump(c));
}

TEST_F(DocumentFileTest, RefusedFilesAreLeftUntouched)
{
    DocumentFile::saveAs(path, ctx);
    struct Case {
        const char* name;
        std::function<void()> spoil;
        const char* words;
    };
    const QString own = path;
    // The model has version 3, so 4 is newer; no Halter has the id 999; 4611686018427387905 is
    // 2^62 + 1; 1099511627776 is 2^40 and does not fit a 32-bit int; 9e999 overflows a double to
    // infinity. For the index case, a partial index that matches no row is built, and its stored
    // SQL is then rewritten to look complete.
    const std::vector<Case> cases = {
        {"newer", [&] { stamp("PRAGMA user_version = 4"); }, "neueren Programmversion"},
        {"foreign", [&] { stamp("PRAGMA application_id = 17"); }, "kein Stundenplan-Dokument"},
        {"text", [&] { QFile f(own); f.open(QIODevice::WriteOnly); f.write("Kurs;Lehrer\n"); }, "kein Stundenplan-Dokument"},
        {"missing table", [&] { stamp("DROP TABLE Marke"); }, "beschädigt"},
        {"dangling link", [&] { stamp("UPDATE Teil SET halter = 999"); }, "beschädigt"},
        {"wrong value", [&] { stamp("UPDATE Teil SET wert = x'00'"); }, "beschädigt"},
        {"truncated", [&] { QFile f(own); f.open(QIODevice::ReadWrite); f.resize(f.size() / 2); }, "beschädigt"},
        {"wal mode", [&] { stamp("PRAGMA journal_mode = WAL"); }, "Dateikopf"},
        {"id beyond bound", [&] { stamp("UPDATE Marke SET id = 4611686018427387905"); }, "ungültige Nummer"},
        {"int beyond its type", [&] { stamp("UPDATE Teil SET nr = 1099511627776"); }, "ungültiger Wert 1099511627776"},
        {"infinite number", [&] { stamp("UPDATE Teil SET wert = 9e999"); }, "ungültige Zahl"},
        {"link of text", [&] { stamp("UPDATE Teil SET halter = 'eins'"); }, "ungültiger Verweis"},
        // quick_check reads every page but never compares an index with its table.
        {"index lacks rows", [&] { stamp("DROP INDEX \"Teil_marken_a\"; "
                                         "CREATE INDEX \"Teil_marken_a\" ON \"Teil_marken\" (a) WHERE a < 0; "
                                         "PRAGMA writable_schema = ON; "
                                         "UPDATE sqlite_master SET sql = 'CREATE INDEX \"Teil_marken_a\" ON "
                                         "\"Teil_marken\" (a)' WHERE name = 'Teil_marken_a'"); },
         "beschädigt"},
        {"check constraint", [&] { stamp("DROP TABLE Marke; CREATE TABLE \"Marke\" (id INTEGER PRIMARY KEY, "
                                         "\"titel\" TEXT CHECK (length(titel) < 2), \"halter\" INTEGER)"); },
         "anders angelegt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Writes an intact file again, since the case before left a spoiled one.
        DocumentFile::saveAs(path, ctx);
        c.spoil();
        // Taken after the damage: what must not change is the spoiled file.
        const QByteArray before = hashOf(path);
        try {
            reopen();
            ADD_FAILURE() << "opened";
        } catch (const FileError& e) {
            EXPECT_TRUE(e.message().contains(c.words)) << e.message().toStdString();
        }
        EXPECT_EQ(hashOf(path), before);
    }
    EXPECT_THROW(DocumentFile::open(dir.filePath("fehlt.tavo"), testModel()), FileError);
}

TEST_F(DocumentFileTest, AValueThatOpeningWouldRefuseIsNeverWritten)
{
    auto file = DocumentFile::saveAs(path, ctx);
    const QByteArray saved = hashOf(path);
    // 2^40 = 1099511627776, the number the message must quote. setValue() passes it on as a 64-bit
    // value, past the typed setter.
    const std::int64_t tooLarge = std::int64_t{1} << 40;
    {
        Context::Action action(ctx, "Ändern");
        halter->setZahl(8);
        teil->setValue(Teil::Key::nr, tooLarge);
    }
    // Both ways of writing must refuse: in place and as a replacement of the open file.
    for (const auto& save : std::vector<std::function<void()>>{[&] { file->save(); },
                                                                [&] { DocumentFile::saveAs(path, ctx, file.get()); }}) {
        try {
            save();
            ADD_FAILURE() << "saved";
        } catch (const FileError& e) {
            EXPECT_TRUE(e.message().contains("ungültiger Wert 1099511627776 im Feld „nr“ der Tabelle „Teil“"))
                << e.message().toStdString();
        }
        EXPECT_TRUE(ctx.hasUnsavedChanges());
        EXPECT_EQ(hashOf(path), saved);
    }
    {
        Context::Action action(ctx, "Berichtigen");
        teil->setNr(3);
    }
    file->save();
    EXPECT_EQ(graphDump(*reopen().context), graphDump(ctx));
}

TEST_F(DocumentFileTest, IdsFarApartNeedNoMemoryForTheGap)
{
    DocumentFile::saveAs(path, ctx);
    // New ids go on from the highest one loaded, here 1000000000 + 1, so lookup by id has to cope
    // with a gap of nearly that size.
    stamp("INSERT INTO Marke (id, titel) VALUES (1000000000, 'fern')");
    auto loaded = reopen();
    ASSERT_NE(loaded.context->byId(1000000000), nullptr);
    Context::Action action(*loaded.context, "Neu");
    EXPECT_EQ(loaded.context->insert<Marke>()->id(), 1000000001);
}

TEST_F(DocumentFileTest, ASecondOpenReadsOnlyUntilTheFirstLetsGo)
{
    auto first = DocumentFile::saveAs(path, ctx);
    auto second = reopen();
    ASSERT_TRUE(second.file->isReadOnly());
    EXPECT_TRUE(second.file->readOnlyReason().contains(QStringLiteral("in einem anderen Programm geöffnet")));
    // The reason names the lock's owner, here this very process, as both documents live in it.
    EXPECT_TRUE(second.file->readOnlyReason().contains(QString::number(::getpid())));
    {
        Context::Action action(*second.context, "Ändern");
        static_cast<Halter*>(second.context->all(Halter::entity()).front())->setZahl(1);
    }
    const QByteArray before = hashOf(path);
    EXPECT_THROW(second.file->save(), FileError);
    try {
        DocumentFile::saveAs(path, *second.context);
        ADD_FAILURE() << "never both writing";
    } catch (const FileError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("ist in einem anderen Programm geöffnet (")));
        // A single occurrence shows that the reason is not wrapped in a sentence that says the
        // same again.
        EXPECT_EQ(e.message().count(QStringLiteral("geöffnet")), 1) << e.message().toStdString();
    }
    EXPECT_EQ(hashOf(path), before);

    // `second` still exists here, so a document open for reading only must not hold up the next
    // writer.
    first.reset();
    EXPECT_FALSE(reopen().file->isReadOnly());
}

TEST_F(DocumentFileTest, ALockLeftByAProgramThatIsGoneIsTakenOver)
{
    DocumentFile::saveAs(path, ctx);
    const QString lockPath = dir.filePath(".schule.tavo.lock");
    // The child ends through _exit(), which runs no destructors, so its lock file stays behind.
    const pid_t child = ::fork();
    if (child == 0) {
        QLockFile lock(lockPath);
        lock.setStaleLockTime(0);
        ::_exit(lock.tryLock(0) ? 0 : 1);
    }
    // Waiting also reaps the child; until then its process id would still exist and the lock would
    // seem to have a living owner.
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_EQ(WEXITSTATUS(status), 0);
    ASSERT_TRUE(QFile::exists(lockPath));
    EXPECT_FALSE(reopen().file->isReadOnly());
}

// A program that ended while it wrote its lock leaves the lock file empty.
TEST_F(DocumentFileTest, AnEmptyLockIsTakenOverOnceItIsNotBrandNew)
{
    DocumentFile::saveAs(path, ctx);
    QFile lock(dir.filePath(".schule.tavo.lock"));
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    EXPECT_TRUE(reopen().file->isReadOnly()) << "its writer may still be at it";
    // Being 60 seconds old is enough for the lock to count as abandoned; setFileTime() needs the
    // file still open.
    ASSERT_TRUE(lock.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime));
    lock.close();
    auto loaded = reopen();
    EXPECT_FALSE(loaded.file->isReadOnly());
    EXPECT_TRUE(reopen().file->isReadOnly()) << "the lock is this program's now";
}

// A brand-new empty lock beside the file: opened for reading only, and "Sichern unter" onto the same
// name is refused as a plain save is, also once the lock could be taken over; another name is fine.
TEST_F(DocumentFileTest, SaveAsOntoAFileHeldForReadingOnlyIsRefused)
{
    DocumentFile::saveAs(path, ctx);
    QFile lock(dir.filePath(".schule.tavo.lock"));
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    lock.close();
    auto loaded = reopen();
    ASSERT_TRUE(loaded.file->isReadOnly());
    {
        Context::Action action(*loaded.context, "Ändern");
        static_cast<Halter*>(loaded.context->all(Halter::entity()).front())->setZahl(8);
    }
    ASSERT_TRUE(loaded.context->hasUnsavedChanges());
    const QByteArray before = hashOf(path);
    // True only for a FileError with the expected words; a successful save or another message
    // gives false.
    const auto refused = [&](DocumentFile* replacing) {
        try {
            DocumentFile::saveAs(path, *loaded.context, replacing);
        } catch (const FileError& e) {
            return e.message().contains(QStringLiteral("kann nicht für dieses Programm gesperrt werden"));
        }
        return false;
    };
    EXPECT_TRUE(refused(loaded.file.get()));
    EXPECT_TRUE(refused(nullptr)) << "whoever asks, the lock is not this program's";
    ASSERT_TRUE(lock.open(QIODevice::ReadWrite));
    ASSERT_TRUE(lock.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime));
    lock.close();
    EXPECT_TRUE(refused(loaded.file.get())) << "the document was opened for reading only";
    EXPECT_EQ(hashOf(path), before);
    EXPECT_TRUE(loaded.context->hasUnsavedChanges());

    const QString copy = dir.filePath("kopie.tavo");
    auto saved = DocumentFile::saveAs(copy, *loaded.context, loaded.file.get());
    EXPECT_FALSE(saved->isReadOnly());
    EXPECT_EQ(hashOf(path), before);
}

// Opens the file for reading only and tries to save a change: 0 when that is refused with the
// file left as it was.
int openWriteProtected(const QString& path)
{
    // Results above 0 tell the failures apart: 1 for a wrong reason, 2 for a save that went
    // through, 3 for a refused save that still changed the file. They double as exit codes of the
    // child below, which adds 4 when it cannot change its user.
    auto loaded = DocumentFile::open(path, testModel());
    if (!loaded.file->readOnlyReason().contains(QStringLiteral("schreibgeschützt")))
        return 1;
    {
        Context::Action action(*loaded.context, "Ändern");
        static_cast<Halter*>(loaded.context->all(Halter::entity()).front())->setZahl(1);
    }
    const QByteArray before = hashOf(path);
    try {
        loaded.file->save();
        return 2;
    } catch (const FileError&) {
        return hashOf(path) == before ? 0 : 3;
    }
}

TEST_F(DocumentFileTest, AWriteProtectedFileOpensForReadingOnly)
{
    DocumentFile::saveAs(path, ctx);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    if (!QFileInfo(path).isWritable()) {
        EXPECT_EQ(openWriteProtected(path), 0);
        return;
    }
    // The superuser may write every file: an ordinary user tries it.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther |
                                          QFile::ExeOther);
    // A child is needed because giving up superuser rights cannot be undone in this process. The
    // directory was opened to others above, as a temporary one admits its owner only.
    const pid_t child = ::fork();
    if (child == 0) {
        // The group goes first: after setuid() the process may no longer change it.
        const int nobody = 65534;
        ::_exit(::setgid(nobody) == 0 && ::setuid(nobody) == 0 ? openWriteProtected(path) : 4);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST(DocumentKinds, OnlyRegularFilesAreOpenedAndNothingWaits)
{
    QTemporaryDir dir;
    const QString pipe = dir.filePath("rohr.tavo");
    // Opening a pipe for reading normally blocks until a writer comes, and none does here, so an
    // open() that tried it would hang the test.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const std::vector<std::pair<QString, QString>> cases = {
        {dir.path(), QStringLiteral("ist ein Ordner")},
        {pipe, QStringLiteral("keine gewöhnliche Datei")},
        {QStringLiteral("/dev/null"), QStringLiteral("keine gewöhnliche Datei")},
        {dir.filePath("fehlt.tavo"), QStringLiteral("gibt es nicht")},
        {dir.filePath("schleife.tavo"), QStringLiteral("(zu viele Verknüpfungen hintereinander)")},
    };
    // A link to itself cannot be resolved; the system gives up with an error after a number of
    // steps.
    QFile::link(dir.filePath("schleife.tavo"), dir.filePath("schleife.tavo"));
    for (const auto& [path, words] : cases) {
        try {
            DocumentFile::open(path, testModel());
            ADD_FAILURE() << path.toStdString();
        } catch (const FileError& e) {
            EXPECT_TRUE(e.message().contains(words)) << e.message().toStdString();
        }
    }
}

// The same records in an older format: no Marke table, no Halter.zahl column, and one step that
// cannot be inferred.
class Alt : public store::Record {
public:
// One list feeds both the declaration and entity() below, so the two cannot disagree; the link
// arguments stay unused.
#define ALT_PROPERTIES(ATTR, ONE, MANY) ATTR(QString, name, setName, {})
    STORE_RECORD(Alt, store::Record, ALT_PROPERTIES)
};
const store::Entity& Alt::entity()
{
    // Stored under the name "Halter", so the current model takes this table for its own Halter.
    static const store::Entity e("Halter", nullptr, {ALT_PROPERTIES(STORE_PROP_ATTR, , )},
                                 [] { return std::unique_ptr<store::Record>(new Alt); });
    return e;
}

TEST(Migration, OlderFileIsMigratedAfterABackup)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("alt.tavo");
    {
        store::Model old(1, {&Alt::entity()});
        Context ctx(old);
        {
            Context::Action action(ctx, "Anlegen");
            ctx.insert<Alt>()->setName("vorher");
        }
        DocumentFile::saveAs(path, ctx);
    }
    const QByteArray original = hashOf(path);
    std::vector<int> stepsRun;
    // Each step is keyed by the version it starts from: 1 leads to 2 and 2 to 3, the version that
    // user_version must show at the end.
    const store::Model current(3, testModel().entities(),
                               {{1, [&](store::Database& db) { stepsRun.push_back(1); db.exec("UPDATE Halter SET name = name || '!'"); }},
                                {2, [&](store::Database&) { stepsRun.push_back(2); }}});

    auto loaded = DocumentFile::open(path, current);
    EXPECT_EQ(stepsRun, (std::vector<int>{1, 2}));
    ASSERT_FALSE(loaded.file->backupPath().isEmpty());
    EXPECT_EQ(hashOf(loaded.file->backupPath()), original);
    auto* halter = static_cast<Halter*>(loaded.context->all(Halter::entity()).front());
    EXPECT_EQ(halter->name(), "vorher!");
    EXPECT_EQ(halter->zahl(), 7); // the new column starts with its default

    store::Database db(path, store::Database::Mode::OpenExisting);
    EXPECT_EQ(db.queryInt("PRAGMA user_version"), 3);
}

TEST(Migration, ARefusedOlderFileStaysAsItWasWithoutACopy)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("alt.tavo");
    {
        store::Model old(1, {&Alt::entity()});
        Context ctx(old);
        {
            Context::Action action(ctx, "Anlegen");
            ctx.insert<Alt>()->setName("vorher");
        }
        DocumentFile::saveAs(path, ctx);
    }
    // The temporary connection closes at the end of this statement, so the hash below covers the
    // complete change.
    store::Database(path, store::Database::Mode::OpenExisting).exec("INSERT INTO Halter (id, name) VALUES (-5, 'x')");
    const QByteArray original = hashOf(path);
    // Version 2 makes the file count as older although no step is given; the refusal comes from
    // the id -5.
    const store::Model current(2, testModel().entities());
    try {
        DocumentFile::open(path, current);
        FAIL() << "opened";
    } catch (const FileError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("ungültige Nummer -5"))) << e.message().toStdString();
    }
    EXPECT_EQ(hashOf(path), original);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"alt.tavo"});
}

} // namespace
