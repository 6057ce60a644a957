/*
 * Small steps on descriptors, built so that a name swapped between a check and its use is noticed
 * or not followed. Failures come back as -1, false, a fallback value or a German reason, not as
 * exceptions.
 */
#include "FileSteps.h"

#include "FileError.h"

#include <QRandomGenerator>

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace store::files {

Fd::~Fd()
{
    reset();
}

void Fd::reset(int f)
{
    // The old descriptor is closed first, so passing the one already held would leave a closed
    // number behind.
    if (fd >= 0)
        ::close(fd);
    fd = f;
}

QByteArray randomDigitsText()
{
    // A 32-bit number has at most eight hex digits; shorter ones are padded, 1a2b to 00001a2b, so
    // that isRandomDigits() accepts them.
    return QByteArray::number(QRandomGenerator::global()->generate(), 16).rightJustified(randomDigits, '0');
}

bool isRandomDigits(const QByteArray& text)
{
    if (text.size() != randomDigits)
        return false;
    for (const char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    return true;
}

bool lockFirstByte(int fd, short type)
{
    // Zeroed because Linux demands an l_pid of 0 for this kind of lock. F_OFD_SETLK does not wait:
    // when the lock is held elsewhere the call fails at once, and errno tells the caller why.
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = 0;
    lock.l_len = 1;
    return ::fcntl(fd, F_OFD_SETLK, &lock) == 0;
}

QString writeWhole(int fd, const QByteArray& data)
{
    qsizetype written = 0;
    while (written < data.size()) {
        const ssize_t n = ::write(fd, data.constData() + written, std::size_t(data.size() - written));
        if (n < 0 && errno == EINTR)
            continue;
        // A write of 0 bytes counts as an I/O error, as trying again could loop for ever; a short
        // write just continues with the rest.
        if (n <= 0)
            return FileError::systemReason(n < 0 ? errno : EIO);
        written += n;
    }
    return {};
}

mode_t modeUnder(const QByteArray& target, mode_t fresh)
{
    struct stat replaced {};
    // lstat looks at the name itself, so a link there yields `fresh`, not the permissions of its
    // target.
    return ::lstat(target.constData(), &replaced) == 0 && S_ISREG(replaced.st_mode) ? replaced.st_mode & 07777 : fresh;
}

void forEachEntry(int folderFd, const std::function<void(const QByteArray&)>& visit)
{
    // closedir also closes the descriptor it was given; the copy leaves the caller's open.
    const int listed = ::dup(folderFd);
    if (listed < 0)
        return;
    const std::unique_ptr<DIR, int (*)(DIR*)> entries(::fdopendir(listed), ::closedir);
    if (!entries) {
        ::close(listed);
        return;
    }
    // The copy shares its position with the folder's own descriptor, which may have been read before.
    ::rewinddir(entries.get());
    while (const dirent* entry = ::readdir(entries.get())) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..")
            visit(name);
    }
}

int openOwn(int folderFd, const char* name, mode_t type, int flags, struct stat& opened)
{
    struct stat before {};
    if (::fstatat(folderFd, name, &before, AT_SYMLINK_NOFOLLOW) != 0 || (before.st_mode & S_IFMT) != type ||
        before.st_uid != ::geteuid())
        return -1;
    const int fd = ::openat(folderFd, name, flags | O_NOFOLLOW | O_CLOEXEC);
    // Inode and device together identify a file: if they differ from those seen before opening,
    // the name was swapped in between.
    if (fd >= 0 && (::fstat(fd, &opened) != 0 || opened.st_ino != before.st_ino || opened.st_dev != before.st_dev)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool sameFile(int folderFd, const char* name, const struct stat& was)
{
    struct stat now {};
    return ::fstatat(folderFd, name, &now, AT_SYMLINK_NOFOLLOW) == 0 && now.st_ino == was.st_ino &&
           now.st_dev == was.st_dev;
}

} // namespace store::files
