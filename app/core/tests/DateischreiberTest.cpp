/*
 * Checks on a real file system what Dateischreiber does with a target path. An empty string from
 * schreibe, keinZiel or keinOrdner means no objection, any other text is the message for the user.
 * Each test works in temporary folders of its own and looks at three things: the message, the
 * content left under the name, and the folder listing, which would show a draft left behind. The
 * tests need POSIX calls for pipes and user ids.
 */
#include "ChildProcess.h"
#include "Dateischreiber.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// The marker text keeps a file that cannot be opened apart from an empty one, so a comparison
// fails with a readable value.
QByteArray inhalt(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(fehlt)");
}

// A folder others may write into: a link planted under the name of a file to be written is
// replaced by nothing and followed nowhere; the write stops and names it.
TEST(Dateischreiber, WritesOnlyRegularFilesAndFollowsNoLink)
{
    // The first folder holds the targets to be written, the second what the links point to, so a
    // followed link shows up as a change in the second.
    QTemporaryDir ordner, draussen;
    const QString fremd = draussen.filePath(QStringLiteral("fremd.txt"));
    QFile f(fremd);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("fremd");
    f.close();
    ASSERT_TRUE(QFile::link(fremd, ordner.filePath(QStringLiteral("link.csv"))));
    const QString neu = draussen.filePath(QStringLiteral("neu.csv"));
    // The target does not exist. A write that followed this link would create neu.csv in the other
    // folder.
    ASSERT_TRUE(QFile::link(neu, ordner.filePath(QStringLiteral("haengt.csv"))));
    ASSERT_TRUE(QDir(ordner.path()).mkdir(QStringLiteral("ordner.csv")));
    // Opening a pipe for writing normally blocks until a reader opens it, so a write that did not
    // look at the file type first could hang here.
    ASSERT_EQ(::mkfifo(QFile::encodeName(ordner.filePath(QStringLiteral("rohr.csv"))).constData(), 0600), 0);
    const std::pair<const char*, const char*> faelle[] = {{"link.csv", "eine Verknüpfung"},
                                                          {"haengt.csv", "eine Verknüpfung"},
                                                          {"ordner.csv", "ein Ordner"},
                                                          {"rohr.csv", "eine benannte Pipe"}};
    for (const auto& [name, was] : faelle) {
        const QString pfad = ordner.filePath(QString::fromUtf8(name));
        const QString fehler = Dateischreiber::schreibe(pfad, "daten");
        // The message has to give both the path, in the platform's notation, and the kind of thing
        // found there.
        EXPECT_TRUE(fehler.contains(QDir::toNativeSeparators(pfad))) << fehler.toStdString();
        EXPECT_TRUE(fehler.contains(QString::fromUtf8(was))) << fehler.toStdString();
    }
    EXPECT_EQ(inhalt(fremd), "fremd");
    EXPECT_FALSE(QFile::exists(neu));
    // The link itself must survive too: a rename over it would leave fremd.txt intact but put a
    // regular file in the link's place.
    EXPECT_EQ(QFileInfo(ordner.filePath(QStringLiteral("link.csv"))).symLinkTarget(), fremd);
    // QDir::System makes the listing include pipes and dangling links. Only fremd.txt may be here.
    EXPECT_EQ(QDir(draussen.path()).entryList(QDir::Files | QDir::Hidden | QDir::System).size(), 1);
    // The three are link.csv, haengt.csv and rohr.csv; ordner.csv is a folder and is not counted
    // by QDir::Files.
    EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden | QDir::System).size(), 3)
        << "no temporary file stays behind";
}

TEST(Dateischreiber, ReplacesARegularFileWholeAndKeepsItsPermissions)
{
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("kurse.txt"));
    ASSERT_EQ(Dateischreiber::schreibe(pfad, "eins"), QString());
    EXPECT_EQ(inhalt(pfad), "eins");
    // Group read without read for others is set on purpose, so that permissions taken from a
    // default are unlikely to match by chance.
    ASSERT_TRUE(QFile::setPermissions(pfad, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    ASSERT_EQ(Dateischreiber::schreibe(pfad, "zwei"), QString());
    EXPECT_EQ(inhalt(pfad), "zwei");
    // The mask 0x7077 drops the "User" bits (0x0700), in which Qt reports the rights of the
    // current user, and keeps owner, group and others.
    EXPECT_EQ(QFile::permissions(pfad) & QFile::Permissions(0x7077), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    // A missing parent folder is reported as a failed write.
    EXPECT_TRUE(Dateischreiber::schreibe(ordner.filePath(QStringLiteral("fehlt/x.txt")), "x")
                    .contains(QStringLiteral("konnte nicht geschrieben werden")));
}

// A file the planner made read-only is not replaced by an export, not even by the superuser's;
// and what an export killed half-way left beside the name goes with the next one.
TEST(Dateischreiber, KeepsAReadOnlyFileAndRemovesWhatAKilledWriteLeft)
{
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("vertretung.csv"));
    ASSERT_EQ(Dateischreiber::schreibe(pfad, "alt"), QString());
    ASSERT_TRUE(QFile::setPermissions(pfad, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    const QString fehler = Dateischreiber::schreibe(pfad, "neu");
    EXPECT_TRUE(fehler.contains(QDir::toNativeSeparators(pfad))) << fehler.toStdString();
    EXPECT_TRUE(fehler.contains(QStringLiteral("die Datei ist schreibgeschützt"))) << fehler.toStdString();
    // keinZiel gives the same message ahead of a write, so a caller can ask first and show the
    // same words.
    EXPECT_EQ(Dateischreiber::keinZiel(pfad), fehler);
    EXPECT_EQ(inhalt(pfad), "alt");

    // Writable again, since the write below has to succeed for the leftover to be cleared.
    ASSERT_TRUE(QFile::setPermissions(pfad, QFile::ReadOwner | QFile::WriteOwner));
    // The leftover's name is a dot, the target's name and a draft suffix, which ties it to this
    // target.
    QFile rest(ordner.filePath(QStringLiteral(".vertretung.csv.tavo-entwurf-0000beef")));
    ASSERT_TRUE(rest.open(QIODevice::WriteOnly));
    rest.write(QByteArray(4096, 'x'));
    rest.close();
    ASSERT_EQ(Dateischreiber::schreibe(pfad, "neu"), QString());
    EXPECT_EQ(inhalt(pfad), "neu");
    EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"vertretung.csv"});
}

// In a folder everyone may write, an export does not take another user's file from him where this
// one could not change it in place.
TEST(Dateischreiber, KeepsAnotherUsersFile)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only the superuser can make a file of another user";
    QTemporaryDir ordner;
    // With the folder open to everyone, a refusal must come from the owner of the file and not
    // from the folder's rights.
    ASSERT_TRUE(QFile::setPermissions(ordner.path(), QFile::Permissions(0x7777)));
    const QString pfad = ordner.filePath(QStringLiteral("kurse.txt"));
    ASSERT_EQ(Dateischreiber::schreibe(pfad, "fremd"), QString());
    ASSERT_TRUE(QFile::setPermissions(pfad, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));
    // The result travels as a number: 0 if the message holds both the path and the reason,
    // otherwise 1.
    const int code = asNobody([&] {
        const QString fehler = Dateischreiber::schreibe(pfad, "neu");
        return fehler.contains(QDir::toNativeSeparators(pfad)) &&
                       fehler.contains(QStringLiteral("gehört einem anderen Benutzer"))
                   ? 0
                   : 1;
    });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(inhalt(pfad), "fremd");
    EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"kurse.txt"});
}

// A link is refused even though it leads to a real folder. An existing folder passes, and so does
// a name that does not exist yet.
TEST(Dateischreiber, AFolderToWriteIntoIsAFolderOrNothing)
{
    QTemporaryDir ordner, draussen;
    ASSERT_TRUE(QFile::link(draussen.path(), ordner.filePath(QStringLiteral("link"))));
    EXPECT_TRUE(Dateischreiber::keinOrdner(ordner.filePath(QStringLiteral("link"))).contains(QStringLiteral("Verknüpfung")));
    EXPECT_EQ(Dateischreiber::keinOrdner(ordner.path()), QString());
    EXPECT_EQ(Dateischreiber::keinOrdner(ordner.filePath(QStringLiteral("neu"))), QString());
}

} // namespace
