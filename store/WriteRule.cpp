#include "WriteRule.h"

#include "FileError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace store {

namespace {

QString shown(const QString& path)
{
    constexpr qsizetype wholePath = 4096;
    return QStringLiteral("„%1“").arg(FileError::printable(QDir::toNativeSeparators(path), wholePath));
}

QString kind(mode_t mode)
{
    if (S_ISLNK(mode))
        return QStringLiteral("eine Verknüpfung");
    if (S_ISDIR(mode))
        return QStringLiteral("ein Ordner");
    if (S_ISFIFO(mode))
        return QStringLiteral("eine benannte Pipe");
    if (S_ISSOCK(mode))
        return QStringLiteral("ein Socket");
    return QStringLiteral("ein Gerät");
}

bool readOnlyByMode(mode_t mode)
{
    return (mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

// The kernel's own check with the effective ids, so that groups and access lists count as they
// do for a write in place.
bool mayWrite(const QByteArray& path, int how)
{
    return ::faccessat(AT_FDCWD, path.constData(), how, AT_EACCESS) == 0;
}

// The folder a new file is made in and renamed in; a link to a folder is the planner's own way
// to reach it and is followed.
QString folderProblem(const QString& folder)
{
    const QByteArray name = QFile::encodeName(folder);
    struct stat st {};
    if (::stat(name.constData(), &st) != 0)
        return errno == ENOENT ? QStringLiteral("den Ordner %1 gibt es nicht").arg(shown(folder))
                               : FileError::systemReason(errno);
    if (!S_ISDIR(st.st_mode))
        return QStringLiteral("%1 ist kein Ordner").arg(shown(folder));
    if (readOnlyByMode(st.st_mode))
        return QStringLiteral("der Ordner %1 ist schreibgeschützt").arg(shown(folder));
    if (!mayWrite(name, W_OK | X_OK))
        return errno == EROFS ? FileError::systemReason(errno)
                              : QStringLiteral("im Ordner %1 dürfen Sie keine Dateien anlegen").arg(shown(folder));
    return {};
}

} // namespace

QString WriteRule::notRegular(const QString& path)
{
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0 || S_ISREG(st.st_mode))
        return {};
    return kind(st.st_mode);
}

QString WriteRule::fileObstacle(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    if (::lstat(name.constData(), &st) == 0) {
        if (!S_ISREG(st.st_mode))
            return QStringLiteral("unter diesem Namen steht %1, und das Programm ersetzt nur gewöhnliche Dateien")
                .arg(kind(st.st_mode));
        if (readOnlyByMode(st.st_mode))
            return QStringLiteral("die Datei ist schreibgeschützt");
        // Replacing would hand another user's file to this one where he could not even change it.
        if (!mayWrite(name, W_OK))
            return errno == EROFS                ? FileError::systemReason(errno)
                   : st.st_uid != ::geteuid() ? QStringLiteral("die Datei gehört einem anderen Benutzer, und Sie "
                                                                "dürfen sie nicht ändern")
                                                 : QStringLiteral("Sie dürfen die Datei nicht ändern");
    } else if (errno != ENOENT && errno != ENOTDIR) {
        return FileError::systemReason(errno);
    }
    return folderProblem(QFileInfo(path).absolutePath());
}

QString WriteRule::folderObstacle(const QString& path)
{
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0 || S_ISDIR(st.st_mode))
        return {};
    return QStringLiteral("unter diesem Namen steht %1, und das Programm schreibt nur in gewöhnliche Ordner")
        .arg(kind(st.st_mode));
}

} // namespace store
