#pragma once

#include "FileSteps.h"

#include <QByteArray>
#include <QString>

#include <sys/types.h>
#include <vector>

namespace store {

// The new files of one write of many files into a folder, each to replace a name there when all
// are whole: they are written one at a time into a private folder beside those names
// (".tavo-entwurf-" and eight hex digits, the user's alone) and closed, so that a write of any
// number of files holds three files open at most. One lock, on a file in that folder, tells a
// write still at work from one that was cut off: the next write into the folder removes what a
// cut-off one left, and nothing a running one holds. The name of each file is checked by the
// program's one rule (WriteRule) before it is written. The answers are German clauses for the
// callers' sentences, empty when nothing went wrong.
class DraftFolder {
public:
    // Nothing is made before the first file is added.
    explicit DraftFolder(QString folder);
    ~DraftFolder();
    DraftFolder(const DraftFolder&) = delete;
    DraftFolder& operator=(const DraftFolder&) = delete;

    // Writes the new file for `path`, a file of the folder, whole and closed.
    QString add(const QString& path, const QByteArray& data);
    // The private folder, open while files are added and not yet in place (else -1), and the
    // names of its files, in the order they were added.
    int fd() const { return dir_.fd; }
    const std::vector<QByteArray>& names() const { return names_; }
    const QString& path(std::size_t i) const { return drafts_[i].path; }
    // Puts file `i` under its name, with the permissions of the file it replaces or those the
    // umask leaves a new one; the file is gone either way. The folder is not synced.
    QString takeName(std::size_t i);
    // Removes the files not in place, and the private folder.
    void discard();

    // Removes the private folders, and the files in them, that writes into `folder` cut off left:
    // only folders of this program's mark, of the user's, that no write holds.
    static void removeLeftovers(const QString& folder);

private:
    struct Draft {
        QString path;
        mode_t fresh = 0;
        bool pending = true; // neither in place nor removed
    };
    QString make();

    QString folder_;
    QByteArray name_;
    files::Fd dir_;
    files::Fd lock_;
    std::vector<Draft> drafts_;
    std::vector<QByteArray> names_;
};

} // namespace store
