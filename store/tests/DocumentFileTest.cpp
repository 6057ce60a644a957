#include "Context.h"
#include "Database.h"
#include "DocumentFile.h"
#include "GraphDump.h"
#include "Migration.h"
#include "TestRecords.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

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

class DocumentFileTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path = dir.filePath("schule.tavo");
    Context ctx{testModel()};
    Halter* halter = nullptr;
    Teil* teil = nullptr;

    void SetUp() override
    {
        Context::Action action(ctx, "Anlegen");
        halter = ctx.insert<Halter>();
        halter->setName("Hälter");
        teil = ctx.insert<Teil>();
        teil->setHalter(halter);
        teil->setFlag(true);
        teil->setNr(-4);
        teil->setWert(2.75);
        teil->setText("Grüße \"quoted\" ' ;");
        teil->setDatum(QDate(2026, 2, 29 - 1));
        teil->setZeit(QDateTime(QDate(2026, 3, 1), QTime(7, 45, 1, 5), Qt::UTC));
        teil->setDaten(QByteArray("\x00\x01\xff", 3));
        Teil* second = ctx.insert<Teil>();
        teil->setNach(second);
        Marke* marke = ctx.insert<Marke>();
        marke->setHalter(halter);
        marke->link(Marke::Key::teile, teil);
        marke->link(Marke::Key::teile, second);
    }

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
        for (Teil* t : h->teile())
            if (t->nach())
                linked = t;
        c.remove(linked);
        Marke* neu = c.insert<Marke>();
        neu->setTitel("neu");
        neu->link(Marke::Key::teile, c.all(Teil::entity()).front());
    }
    doc.file->save();
    EXPECT_EQ(graphDump(*reopen().context), graphDump(c));

    c.undo();
    doc.file->save();
    EXPECT_EQ(graphDump(*reopen().context), graphDump(ctx));
}

TEST_F(DocumentFileTest, SaveAsReplacesAnExistingFileWhole)
{
    QFile junk(path);
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("alt");
    junk.close();
    DocumentFile::saveAs(path, ctx);
    EXPECT_EQ(graphDump(*reopen().context), graphDump(ctx));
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
        other.exec("BEGIN EXCLUSIVE");
        EXPECT_THROW(file->save(), FileError);
        EXPECT_TRUE(ctx.hasUnsavedChanges());
        other.exec("ROLLBACK");
    }
    file->save();
    EXPECT_EQ(graphDump(*reopen().context), graphDump(ctx));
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
    const std::vector<Case> cases = {
        {"newer", [&] { stamp("PRAGMA user_version = 4"); }, "neueren Programmversion"},
        {"foreign", [&] { stamp("PRAGMA application_id = 17"); }, "kein Stundenplan-Dokument"},
        {"text", [&] { QFile f(own); f.open(QIODevice::WriteOnly); f.write("Kurs;Lehrer\n"); }, "kein Stundenplan-Dokument"},
        {"missing table", [&] { stamp("DROP TABLE Marke"); }, "beschädigt"},
        {"dangling link", [&] { stamp("UPDATE Teil SET halter = 999"); }, "beschädigt"},
        {"wrong value", [&] { stamp("UPDATE Teil SET wert = x'00'"); }, "beschädigt"},
        {"truncated", [&] { QFile f(own); f.open(QIODevice::ReadWrite); f.resize(f.size() / 2); }, "beschädigt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DocumentFile::saveAs(path, ctx);
        c.spoil();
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

// The same records in an older format: no Marke table, no Halter.zahl column, and one step that
// cannot be inferred.
class Alt : public store::Record {
public:
#define ALT_PROPERTIES(ATTR, ONE, MANY) ATTR(QString, name, setName, {})
    STORE_RECORD(Alt, store::Record, ALT_PROPERTIES)
};
const store::Entity& Alt::entity()
{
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

} // namespace
