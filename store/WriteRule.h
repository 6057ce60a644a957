#pragma once

#include <QString>

namespace store {

// The one rule for every file the program writes, documents and exports alike: a new file takes
// the name only where nothing stands under it, or a regular file the user may write in place, in a
// folder he may write. A link is never followed, and a file without any write permission is
// read-only for everyone, the superuser too: that is how a planner protects a file. The answers
// are German clauses for the callers' sentences, empty when nothing stands in the way.
class WriteRule {
public:
    static QString fileObstacle(const QString& path);
    // A folder an export makes to write into: a folder (not a link to one) or nothing.
    static QString folderObstacle(const QString& path);
    // What other than a regular file stands under the name itself ("eine benannte Pipe" …), empty
    // for a regular file or nothing; whatever it is, it was not opened.
    static QString notRegular(const QString& path);
};

} // namespace store
