#include "DraftFolder.h"

#include "FileError.h"
#include "WriteRule.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace store {

namespace {

const QByteArray lockName = "sperre";

QByteArray prefix()
{
    return QByteArray(".") + files::mark;
}

bool isOurs(const QByteArray& entry)
{
    return entry.startsWith(prefix()) && files::isRandomDigits(entry.mid(prefix().size()));
}

// A folder whose lock can be had, or that has none yet (it is being made: it is empty then, and
// its maker starts again when it is gone), belongs to no running write. The lock is held until
// the folder is gone, so that its maker cannot take it meanwhile.
void removeIfUnheld(int parent, const QByteArray& name)
{
    struct stat opened {};
    const files::Fd dir{files::openOwn(parent, name.constData(), S_IFDIR, O_RDONLY | O_DIRECTORY, opened)};
    if (dir.fd < 0)
        return;
    const files::Fd lock{::openat(dir.fd, lockName.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC)};
    if (lock.fd >= 0 ? !files::lockFirstByte(lock.fd, F_RDLCK) : errno != ENOENT)
        return;
    files::forEachEntry(dir.fd, [&](const QByteArray& entry) {
        struct stat st {};
        if (entry != lockName && ::fstatat(dir.fd, entry.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(st.st_mode) && st.st_uid == ::geteuid())
            ::unlinkat(dir.fd, entry.constData(), 0);
    });
    ::unlinkat(dir.fd, lockName.constData(), 0);
    if (files::sameFile(parent, name.constData(), opened))
        ::unlinkat(parent, name.constData(), AT_REMOVEDIR);
}

} // namespace

DraftFolder::DraftFolder(QString folder) : folder_(std::move(folder))
{
}

DraftFolder::~DraftFolder()
{
    discard();
}

void DraftFolder::removeLeftovers(const QString& folder)
{
    const files::Fd parent{::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (parent.fd < 0)
        return;
    files::forEachEntry(parent.fd, [&](const QByteArray& name) {
        if (isOurs(name))
            removeIfUnheld(parent.fd, name);
    });
}

// A name no one else can have chosen, made and locked before anything is written into it. A lock
// that cannot be had at once, or a lock file gone by the time it is held, means another program's
// write took the new folder for a leftover just then: it removes it, and the next name is tried.
QString DraftFolder::make()
{
    removeLeftovers(folder_);
    const QByteArray parent = QFile::encodeName(folder_) + "/";
    for (int attempt = 0; attempt < 100; ++attempt) {
        name_ = parent + prefix() + files::randomDigitsText();
        if (::mkdir(name_.constData(), 0700) != 0) {
            if (errno == EEXIST)
                continue;
            return FileError::systemReason(errno);
        }
        dir_.reset(::open(name_.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (dir_.fd >= 0)
            lock_.reset(::openat(dir_.fd, lockName.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (dir_.fd < 0 || lock_.fd < 0) {
            // Gone already: another program's write took it for a leftover.
            if (errno == ENOENT)
                continue;
            const QString reason = FileError::systemReason(errno);
            ::rmdir(name_.constData());
            dir_.reset();
            return reason;
        }
        struct stat st {};
        // Another user's folder put under the name meanwhile is not written into. On filesystems
        // without locks the files are written all the same, and never taken for leftovers.
        const bool held = ::fstat(dir_.fd, &st) == 0 && st.st_uid == ::geteuid() &&
                          (files::lockFirstByte(lock_.fd, F_WRLCK) || (errno != EAGAIN && errno != EACCES));
        if (held && ::fstat(lock_.fd, &st) == 0 && st.st_nlink > 0)
            return {};
        lock_.reset();
    }
    dir_.reset();
    return QStringLiteral("im Ordner lässt sich keine Datei anlegen");
}

QString DraftFolder::add(const QString& path, const QByteArray& data)
{
    if (QString obstacle = WriteRule::fileObstacle(path); !obstacle.isEmpty())
        return obstacle;
    if (lock_.fd < 0)
        if (QString reason = make(); !reason.isEmpty())
            return reason;
    const QByteArray name = QByteArray::number(qulonglong(drafts_.size()));
    const files::Fd file{::openat(dir_.fd, name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666)};
    if (file.fd < 0)
        return FileError::systemReason(errno);
    struct stat st {};
    const QString reason = ::fstat(file.fd, &st) == 0 ? files::writeWhole(file.fd, data) : FileError::systemReason(errno);
    if (!reason.isEmpty()) {
        ::unlinkat(dir_.fd, name.constData(), 0);
        return reason;
    }
    drafts_.push_back({path, mode_t(st.st_mode & 07777)});
    names_.push_back(name);
    return {};
}

QString DraftFolder::takeName(std::size_t i)
{
    Draft& draft = drafts_[i];
    const QByteArray& name = names_[i];
    const QByteArray target = QFile::encodeName(draft.path);
    draft.pending = false;
    // renameat replaces the name itself: whatever was planted there since the check, nothing is
    // written through it.
    if (::fchmodat(dir_.fd, name.constData(), files::modeUnder(target, draft.fresh), 0) != 0 ||
        ::renameat(dir_.fd, name.constData(), AT_FDCWD, target.constData()) != 0) {
        const QString reason = FileError::systemReason(errno);
        ::unlinkat(dir_.fd, name.constData(), 0);
        return reason;
    }
    return {};
}

void DraftFolder::discard()
{
    if (lock_.fd < 0)
        return;
    for (std::size_t i = 0; i < drafts_.size(); ++i)
        if (drafts_[i].pending)
            ::unlinkat(dir_.fd, names_[i].constData(), 0);
    ::unlinkat(dir_.fd, lockName.constData(), 0);
    ::rmdir(name_.constData());
    lock_.reset();
    dir_.reset();
    drafts_.clear();
    names_.clear();
}

} // namespace store
