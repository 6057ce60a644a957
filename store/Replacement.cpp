#include "Replacement.h"

#include "FileError.h"
#include "WriteRule.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace store {

namespace {

// ".NAME." and eight hex digits; SQLite adds "-journal" to a document's.
constexpr int randomDigits = 8;
const QByteArray journalSuffix = "-journal";

QByteArray prefixOf(const QString& path)
{
    return "." + QFile::encodeName(QFileInfo(path).fileName()) + ".";
}

bool isOurs(const QByteArray& entry, const QByteArray& prefix, bool& journal)
{
    if (!entry.startsWith(prefix))
        return false;
    QByteArray rest = entry.mid(prefix.size());
    journal = rest.endsWith(journalSuffix);
    if (journal)
        rest.chop(journalSuffix.size());
    if (rest.size() != randomDigits)
        return false;
    for (const char c : rest)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    return true;
}

// A lock on the first byte, of the open file itself (not of the process), which SQLite never
// locks: it is held by the write from its start to the rename, and goes with the program when the
// program ends in any way.
bool lockFirstByte(int fd, short type)
{
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = 0;
    lock.l_len = 1;
    return ::fcntl(fd, F_OFD_SETLK, &lock) == 0;
}

struct Closer {
    int fd;
    ~Closer()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

// Opens nothing but a regular file of the user's, and only that file: a name swapped meanwhile is
// left alone.
bool removeIfUnheld(int folder, const char* name)
{
    struct stat before {};
    if (::fstatat(folder, name, &before, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(before.st_mode) ||
        before.st_uid != ::geteuid())
        return false;
    const Closer file{::openat(folder, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC)};
    struct stat opened {};
    if (file.fd < 0 || ::fstat(file.fd, &opened) != 0 || opened.st_ino != before.st_ino ||
        opened.st_dev != before.st_dev || !lockFirstByte(file.fd, F_RDLCK))
        return false;
    struct stat now {};
    return ::fstatat(folder, name, &now, AT_SYMLINK_NOFOLLOW) == 0 && now.st_ino == opened.st_ino &&
           now.st_dev == opened.st_dev && ::unlinkat(folder, name, 0) == 0;
}

// A journal is only ever written beside its document's new file: without that file, its write is over.
void removeOrphanJournal(int folder, const QByteArray& journal)
{
    struct stat st {};
    const QByteArray document = journal.left(journal.size() - journalSuffix.size());
    if (::fstatat(folder, document.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0 && errno == ENOENT &&
        ::fstatat(folder, journal.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode) &&
        st.st_uid == ::geteuid())
        ::unlinkat(folder, journal.constData(), 0);
}

} // namespace

void Replacement::removeLeftovers(const QString& path)
{
    const QByteArray prefix = prefixOf(path);
    const Closer folder{::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(),
                               O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (folder.fd < 0)
        return;
    const int listed = ::dup(folder.fd);
    if (listed < 0)
        return;
    const std::unique_ptr<DIR, int (*)(DIR*)> entries(::fdopendir(listed), ::closedir);
    if (!entries) {
        ::close(listed);
        return;
    }
    std::vector<QByteArray> journals;
    while (const dirent* entry = ::readdir(entries.get())) {
        const QByteArray name(entry->d_name);
        bool journal = false;
        if (!isOurs(name, prefix, journal))
            continue;
        if (journal)
            journals.push_back(name);
        else
            removeIfUnheld(folder.fd, name.constData());
    }
    for (const QByteArray& journal : journals)
        removeOrphanJournal(folder.fd, journal);
}

Replacement::Replacement(const QString& path) : path_(path)
{
    reason_ = WriteRule::fileObstacle(path);
    if (!reason_.isEmpty())
        return;
    removeLeftovers(path);
    create();
}

Replacement::~Replacement()
{
    discard();
}

QString Replacement::temporaryPath() const
{
    return QFile::decodeName(temporary_);
}

// A name no one else can have chosen (O_EXCL never follows a link). A file whose lock cannot be had
// at once, or that is gone by the time it is held, was taken for a leftover by another program's
// write just then: the next name is tried.
void Replacement::create()
{
    const QByteArray prefix = QFile::encodeName(QFileInfo(path_).absolutePath()) + "/" + prefixOf(path_);
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary_ = prefix + QByteArray::number(QRandomGenerator::global()->generate(), 16)
                                  .rightJustified(randomDigits, '0');
        fd_ = ::open(temporary_.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd_ < 0) {
            if (errno == EEXIST)
                continue;
            reason_ = FileError::systemReason(errno);
            return;
        }
        struct stat st {};
        const bool made = ::fstat(fd_, &st) == 0;
        newFileMode_ = st.st_mode & 07777;
        // Filesystems without locks: the file is written all the same, and never taken for a leftover.
        const bool held = made && (lockFirstByte(fd_, F_WRLCK) || (errno != EAGAIN && errno != EACCES));
        if (!held || ::fstat(fd_, &st) != 0 || st.st_nlink == 0) {
            ::close(fd_);
            fd_ = -1;
            continue;
        }
        if (::fchmod(fd_, S_IRUSR | S_IWUSR) != 0) {
            reason_ = FileError::systemReason(errno);
            discard();
        }
        return;
    }
    reason_ = QStringLiteral("im Ordner lässt sich keine Datei anlegen");
}

QString Replacement::takeName()
{
    const QByteArray target = QFile::encodeName(path_);
    struct stat replaced {};
    const mode_t mode = ::lstat(target.constData(), &replaced) == 0 && S_ISREG(replaced.st_mode)
                            ? replaced.st_mode & 07777
                            : newFileMode_;
    // rename replaces the name itself: whatever was planted there since the check, nothing is
    // written through it.
    if (::fchmod(fd_, mode) != 0 || std::rename(temporary_.constData(), target.constData()) != 0) {
        const QString reason = FileError::systemReason(errno);
        discard();
        return reason;
    }
    ::close(fd_);
    fd_ = -1;
    return {};
}

void Replacement::discard()
{
    if (fd_ < 0)
        return;
    ::unlink(temporary_.constData());
    ::close(fd_);
    fd_ = -1;
}

} // namespace store
