#include "Replacement.h"

#include "FileError.h"
#include "FileSteps.h"
#include "WriteRule.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace store {

namespace {

// ".NAME.tavo-entwurf-" and eight hex digits: no planner names his own files so. SQLite adds
// "-journal" to a document's.
const QByteArray journalSuffix = "-journal";

QByteArray prefixOf(const QString& path)
{
    return "." + QFile::encodeName(QFileInfo(path).fileName()) + "." + files::mark;
}

bool isOurs(const QByteArray& entry, const QByteArray& prefix, bool& journal)
{
    if (!entry.startsWith(prefix))
        return false;
    QByteArray rest = entry.mid(prefix.size());
    journal = rest.endsWith(journalSuffix);
    if (journal)
        rest.chop(journalSuffix.size());
    return files::isRandomDigits(rest);
}

// Opens nothing but a regular file of the user's, and only that file: a name swapped meanwhile is
// left alone.
bool removeIfUnheld(int folder, const char* name)
{
    struct stat opened {};
    const files::Fd file{files::openOwn(folder, name, S_IFREG, O_RDONLY | O_NONBLOCK, opened)};
    return file.fd >= 0 && files::lockFirstByte(file.fd, F_RDLCK) && files::sameFile(folder, name, opened) &&
           ::unlinkat(folder, name, 0) == 0;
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
    const files::Fd folder{::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(),
                                  O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (folder.fd < 0)
        return;
    std::vector<QByteArray> journals;
    files::forEachEntry(folder.fd, [&](const QByteArray& name) {
        bool journal = false;
        if (!isOurs(name, prefix, journal))
            return;
        if (journal)
            journals.push_back(name);
        else
            removeIfUnheld(folder.fd, name.constData());
    });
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

QString Replacement::write(const QByteArray& data)
{
    return files::writeWhole(fd_, data);
}

// A name no one else can have chosen (O_EXCL never follows a link). A file whose lock cannot be had
// at once, or that is gone by the time it is held, was taken for a leftover by another program's
// write just then: the next name is tried.
void Replacement::create()
{
    const QByteArray prefix = QFile::encodeName(QFileInfo(path_).absolutePath()) + "/" + prefixOf(path_);
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary_ = prefix + files::randomDigitsText();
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
        const bool held = made && (files::lockFirstByte(fd_, F_WRLCK) || (errno != EAGAIN && errno != EACCES));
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
    const mode_t mode = files::modeUnder(target, newFileMode_);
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
