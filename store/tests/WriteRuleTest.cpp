#include "ChildProcess.h"
#include "Context.h"
#include "DocumentFile.h"
#include "Replacement.h"
#include "TestRecords.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using store::Context;
using store::DocumentFile;
using store::FileError;
using store::Replacement;

namespace {

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(nicht lesbar)");
}

void plantFile(const QString& path, const QByteArray& content = "alt")
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

QStringList entries(const QString& folder)
{
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    names.sort();
    return names;
}

mode_t modeOf(const QString& path)
{
    struct stat st {};
    ::lstat(QFile::encodeName(path).constData(), &st);
    return st.st_mode & 07777;
}

// The message of the FileError `save` throws, or "(gesichert)".
QString refusal(const std::function<void()>& save)
{
    try {
        save();
    } catch (const FileError& e) {
        return e.message();
    }
    return QStringLiteral("(gesichert)");
}

class WriteRuleTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path = dir.filePath("schule.tavo");
    Context ctx{testModel()};

    void SetUp() override
    {
        Context::Action action(ctx, "Anlegen");
        ctx.insert<Halter>()->setName("Hälter");
    }
};

// What a planner or someone else may have put under the chosen name: each is named, none is
// replaced or written through, and nothing is left beside it.
TEST_F(WriteRuleTest, SaveAsReplacesOnlyARegularFileTheUserMayWrite)
{
    QTemporaryDir outside;
    const QString foreign = outside.filePath("fremd.tavo");
    plantFile(foreign, "fremd");
    struct Case {
        const char* name;
        std::function<void(const QString&)> plant;
        QString words;
    };
    const std::vector<Case> cases = {
        {"link", [&](const QString& p) { QFile::link(foreign, p); }, QStringLiteral("steht eine Verknüpfung")},
        {"dangling link", [&](const QString& p) { QFile::link(outside.filePath("neu.tavo"), p); },
         QStringLiteral("steht eine Verknüpfung")},
        {"fifo", [](const QString& p) { ::mkfifo(QFile::encodeName(p).constData(), 0600); },
         QStringLiteral("steht eine benannte Pipe")},
        {"folder", [](const QString& p) { QDir().mkdir(p); }, QStringLiteral("steht ein Ordner")},
        {"read-only file", [](const QString& p) { plantFile(p); QFile::setPermissions(p, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther); },
         QStringLiteral("die Datei ist schreibgeschützt")},
        {"read-only folder", [](const QString& p) { ::chmod(QFile::encodeName(QFileInfo(p).path()).constData(), 0555); },
         QStringLiteral("der Ordner „%1“ ist schreibgeschützt")},
        {"no folder", [](const QString& p) { QDir().rmdir(QFileInfo(p).path()); },
         QStringLiteral("den Ordner „%1“ gibt es nicht")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString folder = dir.filePath(QString::fromUtf8(c.name));
        ASSERT_TRUE(QDir().mkdir(folder));
        const QString target = QDir(folder).filePath("schule.tavo");
        c.plant(target);
        const QStringList before = entries(folder);
        const QString message = refusal([&] { DocumentFile::saveAs(target, ctx); });
        EXPECT_TRUE(message.contains(QStringLiteral("„schule.tavo“ konnte nicht gesichert werden"))) << message.toStdString();
        EXPECT_TRUE(message.contains(c.words.contains(QStringLiteral("%1")) ? c.words.arg(folder) : c.words))
            << message.toStdString();
        EXPECT_FALSE(message.contains(QStringLiteral("Betriebssystem"))) << message.toStdString();
        ::chmod(QFile::encodeName(folder).constData(), 0700);
        EXPECT_EQ(entries(folder), before);
    }
    EXPECT_EQ(contentOf(foreign), "fremd");
    EXPECT_EQ(entries(outside.path()), QStringList{"fremd.tavo"});
}

// In a folder everyone may write, a file of another user that this one could not change in place
// is not taken from him by a new file under its name.
TEST_F(WriteRuleTest, AnotherUsersFileIsNotReplaced)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only the superuser can make a file of another user";
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0777), 0);
    plantFile(path, "fremd");
    const int code = asNobody([&] {
        const Replacement replacement(path);
        if (replacement.ok() || !replacement.reason().contains(QStringLiteral("gehört einem anderen Benutzer")))
            return 1;
        const QString message = refusal([&] { DocumentFile::saveAs(path, ctx); });
        return message.contains(QStringLiteral("gehört einem anderen Benutzer")) ? 0 : 2;
    });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(contentOf(path), "fremd");
    EXPECT_EQ(entries(dir.path()), QStringList{"schule.tavo"});
}

// A new file gets what the umask leaves, a replaced one keeps its permissions, and what is being
// written is the owner's alone until it is whole.
TEST_F(WriteRuleTest, PermissionsFollowTheUmaskOrTheReplacedFile)
{
    const mode_t umask = ::umask(027);
    DocumentFile::saveAs(path, ctx);
    EXPECT_EQ(modeOf(path), mode_t{0640});
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0604), 0);
    DocumentFile::saveAs(path, ctx);
    EXPECT_EQ(modeOf(path), mode_t{0604});

    const QString page = dir.filePath("seite.html");
    Replacement replacement(page);
    ASSERT_TRUE(replacement.ok()) << replacement.reason().toStdString();
    EXPECT_EQ(modeOf(replacement.temporaryPath()), mode_t{0600});
    EXPECT_EQ(replacement.takeName(), QString());
    EXPECT_EQ(modeOf(page), mode_t{0640});
    ::umask(umask);
}

// A write killed half-way leaves its new file (and a document's journal) beside the name: the next
// write or opening of that name removes them, but never what a write still at work holds, nor any
// other name, link, folder or another user's file, nor a planner's own file that only looks like one.
TEST_F(WriteRuleTest, TheNextWriteRemovesWhatAKilledWriteLeft)
{
    DocumentFile::saveAs(path, ctx);
    const pid_t writer = stoppedAfter([&] {
        // Static: it stays while the child waits.
        static Replacement replacement(path);
        return replacement.ok() && ::write(replacement.fd(), "teil", 4) == 4;
    });
    ASSERT_GT(writer, 0);
    const QStringList atWork =
        entries(dir.path()).filter(QRegularExpression("^\\.schule\\.tavo\\.tavo-entwurf-[0-9a-f]{8}$"));
    ASSERT_EQ(atWork.size(), 1);

    const QString mark = QStringLiteral(".schule.tavo.tavo-entwurf-");
    const QStringList killed = {mark + "89abcdef", mark + "89abcdef-journal", mark + "0123abcd-journal"};
    for (const QString& name : killed)
        plantFile(dir.filePath(name));
    // The planner's own: a dated hidden copy, and names of the pattern this program once used.
    QStringList others = {".andere.tavo.tavo-entwurf-0123abcd", mark + "0123abcd.txt", ".schule.tavo.backup",
                          "schule.tavo.tavo-entwurf-0123abcd", ".schule.tavo.20260302", ".schule.tavo.0123abcd",
                          ".schule.tavo.0123abcd-journal"};
    for (const QString& name : others)
        plantFile(dir.filePath(name));
    ASSERT_TRUE(QFile::link(dir.filePath("schule.tavo.tavo-entwurf-0123abcd"), dir.filePath(mark + "0badcafe")));
    ASSERT_TRUE(QDir(dir.path()).mkdir(mark + "deadbeef"));
    others << mark + "0badcafe" << mark + "deadbeef";
    if (::geteuid() == 0) {
        plantFile(dir.filePath(mark + "00c0ffee"));
        ASSERT_EQ(::chown(QFile::encodeName(dir.filePath(mark + "00c0ffee")).constData(), nobodyId, nobodyId), 0);
        others << mark + "00c0ffee";
    }
    others << "schule.tavo";
    others.sort();

    DocumentFile::saveAs(path, ctx);
    QStringList withTheRunningWrite = others + atWork;
    withTheRunningWrite.sort();
    EXPECT_EQ(entries(dir.path()), withTheRunningWrite) << "the running write keeps its file";

    ::kill(writer, SIGKILL);
    ::waitpid(writer, nullptr, 0);
    ASSERT_TRUE(QFile::exists(dir.filePath(atWork.front())));
    EXPECT_FALSE(DocumentFile::open(path, testModel()).file->isReadOnly());
    EXPECT_EQ(entries(dir.path()), others) << "opening for writing removes it";

    for (const QString& name : killed)
        plantFile(dir.filePath(name));
    Replacement next(path);
    EXPECT_EQ(next.takeName(), QString());
    EXPECT_EQ(entries(dir.path()), others) << "any write of the name removes them";
}

// Under the name of a document's lock, a pipe would stop the program for good when read, and a
// large file (it takes no room on the disk) for as long as it takes to read it whole: the document
// opens for reading only at once and "Sichern unter" onto it is refused, both naming it.
TEST_F(WriteRuleTest, NoPipeOrLargeFileAsTheLockStopsAnything)
{
    DocumentFile::saveAs(path, ctx);
    const QString lockPath = dir.filePath(".schule.tavo.lock");
    const std::pair<std::function<bool()>, QString> cases[] = {
        {[&] { return ::mkfifo(QFile::encodeName(lockPath).constData(), 0600) == 0; },
         QStringLiteral("steht eine benannte Pipe")},
        {[&] {
             QFile::remove(lockPath);
             QFile lock(lockPath);
             return lock.open(QIODevice::WriteOnly) && lock.resize(qint64(1) << 30);
         },
         QStringLiteral("steht eine Datei von 1.073.741.824 Bytes, die keine Sperrdatei dieses Programms ist")},
    };
    for (const auto& [plant, what] : cases) {
        SCOPED_TRACE(what.toStdString());
        ASSERT_TRUE(plant());
        const QString words = QStringLiteral("gesperrt werden: unter dem Namen ihrer Sperrdatei „.schule.tavo.lock“ ") + what;
        const int code = inChild([&] {
            auto loaded = DocumentFile::open(path, testModel());
            if (!loaded.file->isReadOnly() || !loaded.file->readOnlyReason().contains(words))
                return 1;
            if (!refusal([&] { DocumentFile::saveAs(path, *loaded.context, loaded.file.get()); }).contains(words))
                return 2;
            return refusal([&] { DocumentFile::saveAs(path, ctx); }).contains(words) ? 0 : 3;
        });
        EXPECT_EQ(code, 0) << (code == -1 ? "the program waited for ever" : "");
        EXPECT_TRUE(QFileInfo::exists(lockPath)) << "what stands there is left as it was";
    }
}

} // namespace
