#pragma once

#include <QString>
#include <QStringList>

// What the kernel reports of one folder while a test runs.
class FolderEvents {
public:
    explicit FolderEvents(const QString& folder);
    ~FolderEvents();
    FolderEvents(const FolderEvents&) = delete;
    FolderEvents& operator=(const FolderEvents&) = delete;

    // Takes in what happened since the last call.
    void read();

    int opened = 0;      // times the folder itself was opened, as every listing of it does
    QStringList movedIn; // names that took their place in it by a rename, in order

private:
    int fd_;
};
