#pragma once

#include <QByteArray>
#include <QString>

#include <sys/types.h>

namespace store {

// A new file beside a name that takes the name at once when it is whole: the one way the program
// puts a file in place, so that a failed or interrupted write leaves the old file as it was. The
// name is checked by the program's one rule (WriteRule) first. While it is written the new file is
// private to its owner and holds a lock, so that a later write of the same name can tell what a
// write cut off left (and remove it) from a write still at work in another program. Its name is
// ".NAME.tavo-entwurf-" and eight hex digits, a mark no file of the planner's has: only names of
// that mark are ever removed.
class Replacement {
public:
    // Checks the name, removes what interrupted writes left beside it and makes the new file;
    // `reason()` says in German why not when that fails.
    explicit Replacement(const QString& path);
    ~Replacement();
    Replacement(const Replacement&) = delete;
    Replacement& operator=(const Replacement&) = delete;

    bool ok() const { return fd_ >= 0; }
    const QString& reason() const { return reason_; }
    // Open for writing; SQLite may open the file by its name beside it.
    int fd() const { return fd_; }
    QString temporaryPath() const;
    // Writes all of `data` to the new file; empty when it did, else the German reason.
    QString write(const QByteArray& data);
    // Gives the new file the permissions of the file it replaces, or those a new file gets under
    // the user's umask, and puts it under the name. Empty when it did, else the German reason; the
    // new file is gone then. The folder is not synced.
    QString takeName();

    // Removes the new files, and their SQLite journals, that writes of `path` cut off left beside
    // it: only names of this program's pattern for that name, regular files of the user that no
    // write holds. Nothing else is touched.
    static void removeLeftovers(const QString& path);

private:
    void create();
    void discard();

    QString path_;
    QByteArray temporary_;
    QString reason_;
    int fd_ = -1;
    mode_t newFileMode_ = 0;
};

} // namespace store
