#include "ChildProcess.h"
#include "Dateistapel.h"
#include "FolderEvents.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QStringList eintraege(const QString& ordner)
{
    QStringList namen = QDir(ordner).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    namen.sort();
    return namen;
}

QStringList seiten(int anzahl)
{
    QStringList namen;
    for (int i = 0; i < anzahl; ++i)
        namen << QStringLiteral("s%1.html").arg(i, 3, 10, QLatin1Char('0'));
    return namen;
}

QString legeAlle(Dateistapel& stapel, const QStringList& namen)
{
    for (const QString& name : namen)
        if (QString grund = stapel.lege(name, name.toUtf8()); !grund.isEmpty())
            return grund;
    return {};
}

// Under a limit of 64 open files (the usual one is 1,024) several hundred files are written, none
// of them takes its name before the sync, and nothing but them is left.
TEST(Dateistapel, WritesAnyNumberOfFilesUnderALowOpenFileLimit)
{
    QTemporaryDir ordner;
    const QStringList namen = seiten(400);
    const int code = inChild([&] {
        const rlimit grenze{64, 64};
        if (::setrlimit(RLIMIT_NOFILE, &grenze) != 0)
            return 10;
        bool vorDemSync = true;
        Dateistapel stapel(ordner.path(), [&](int fd, const std::vector<QByteArray>& entwuerfe) {
            vorDemSync = QDir(ordner.path()).entryList(QDir::Files).isEmpty() && entwuerfe.size() == 400;
            return Dateistapel::syncfs(fd, entwuerfe);
        });
        if (!legeAlle(stapel, namen).isEmpty())
            return 1;
        if (!stapel.schliesse().isEmpty())
            return 2;
        return vorDemSync ? 0 : 3;
    });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(eintraege(ordner.path()), namen);
    QFile letzte(ordner.filePath(namen.back()));
    ASSERT_TRUE(letzte.open(QIODevice::ReadOnly));
    EXPECT_EQ(letzte.readAll(), namen.back().toUtf8());
}

// A stack killed half-way leaves its drafts: the next stack into the folder removes them, but
// never those of a stack still at work, nor a planner's folder that only looks like theirs.
TEST(Dateistapel, TheNextStackRemovesWhatAKilledOneLeftAndNothingARunningOneHolds)
{
    QTemporaryDir ordner;
    const pid_t schreiber = stoppedAfter([&] {
        // Static: it stays while the child waits.
        static Dateistapel stapel(ordner.path());
        return legeAlle(stapel, seiten(3)).isEmpty();
    });
    ASSERT_GT(schreiber, 0);
    const QStringList amWerk = eintraege(ordner.path());
    ASSERT_EQ(amWerk.size(), 1);
    EXPECT_EQ(eintraege(ordner.filePath(amWerk.front())).size(), 4) << "three drafts and their lock";
    const QString fremd = QStringLiteral(".tavo-entwurf-sicherung");
    ASSERT_TRUE(QDir(ordner.path()).mkdir(fremd));
    QFile eigene(ordner.filePath(fremd + QStringLiteral("/s000.html")));
    ASSERT_TRUE(eigene.open(QIODevice::WriteOnly));
    eigene.close();

    Dateistapel zweiter(ordner.path());
    ASSERT_EQ(legeAlle(zweiter, {QStringLiteral("a.html")}), QString());
    EXPECT_EQ(zweiter.schliesse(), QString());
    QStringList erwartet = {QStringLiteral("a.html"), amWerk.front(), fremd};
    erwartet.sort();
    EXPECT_EQ(eintraege(ordner.path()), erwartet) << "the running stack keeps its drafts";
    EXPECT_EQ(eintraege(ordner.filePath(amWerk.front())).size(), 4);

    ::kill(schreiber, SIGKILL);
    ::waitpid(schreiber, nullptr, 0);
    Dateistapel dritter(ordner.path());
    ASSERT_EQ(legeAlle(dritter, {QStringLiteral("b.html")}), QString());
    EXPECT_EQ(dritter.schliesse(), QString());
    EXPECT_EQ(eintraege(ordner.path()), (QStringList{QStringLiteral(".tavo-entwurf-sicherung"), QStringLiteral("a.html"),
                                                     QStringLiteral("b.html")}));
    EXPECT_EQ(eintraege(ordner.filePath(fremd)), QStringList{QStringLiteral("s000.html")});
}

// In a folder of many files the search for what killed writes left is what costs: a stack
// searches it once, not once a file.
TEST(Dateistapel, ListsItsFolderOnceForAllItsFiles)
{
    QTemporaryDir ordner;
    FolderEvents ereignisse(ordner.path());
    Dateistapel stapel(ordner.path());
    ASSERT_EQ(legeAlle(stapel, seiten(50)), QString());
    ASSERT_EQ(stapel.schliesse(), QString());
    ereignisse.read();
    EXPECT_LE(ereignisse.opened, 1);
    EXPECT_EQ(ereignisse.movedIn, seiten(50)) << "in the order laid";
}

} // namespace
