#pragma once

#include "DraftFolder.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <vector>

// Many files of one folder, each written whole and closed as a draft beside its name, made durable
// by one sync and only then put in place, in the order they were laid: hundreds of pages wait for
// the disk once, not once a page, no name is replaced before its new data is on disk, and a site
// of any size is written with a few files open. Drafts never put in place are removed with the
// stack, and what a stack cut off left is removed by the next one into the folder.
class Dateistapel {
public:
    // Makes the drafts' data durable, given their open folder and their names in it; true when
    // it is on disk.
    using Sync = std::function<bool(int entwurfsordnerFd, const std::vector<QByteArray>& entwuerfe)>;
    // One sync of the folder's file system: for many files, one wait for the disk. It also waits
    // for whatever else the file system holds, so it belongs off the window's thread.
    static bool syncfs(int entwurfsordnerFd, const std::vector<QByteArray>& entwuerfe);
    // Each draft on its own: for a few files written where the windows wait.
    static bool jedeDatei(int entwurfsordnerFd, const std::vector<QByteArray>& entwuerfe);

    explicit Dateistapel(QString ordner, Sync sync = &Dateistapel::syncfs);
    Dateistapel(const Dateistapel&) = delete;
    Dateistapel& operator=(const Dateistapel&) = delete;

    // Writes the file `name` of the folder as a draft; the German reason when it failed.
    QString lege(const QString& name, const QByteArray& daten);
    // The one sync, then every draft takes its name, in order; the German reason when the sync
    // failed (no draft took its name then) or a draft could not take it (those after it are
    // removed). Touches nothing but the stack's files, so it may run on another thread while
    // nobody else uses the stack.
    QString schliesse();
    // Removes the drafts not yet in place.
    void verwirf();

    const QString& ordner() const { return ordner_; }

private:
    QString ordner_;
    Sync sync_;
    store::DraftFolder entwuerfe_;
};
