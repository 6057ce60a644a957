#pragma once

#include "Dateischreiber.h"

#include <QString>

#include <functional>
#include <vector>

// Many files of one folder, each written whole beside its name as the program's writer does, made
// durable by one sync of the folder's file system and only then put in place, in the order they
// were laid: hundreds of pages wait for the disk once, not once a page, and no name is replaced
// before its new data is on disk. Drafts never put in place are removed with the stack.
class Dateistapel {
public:
    // Makes the drafts' data durable, given the open folder; true when it is on disk.
    using Sync = std::function<bool(int ordnerFd, const std::vector<Dateischreiber::Entwurf>& entwuerfe)>;
    // One sync of the folder's file system: for many files, one wait for the disk. It also waits
    // for whatever else the file system holds, so it belongs off the window's thread.
    static bool syncfs(int ordnerFd, const std::vector<Dateischreiber::Entwurf>& entwuerfe);
    // Each draft on its own: for a few files written where the windows wait.
    static bool jedeDatei(int ordnerFd, const std::vector<Dateischreiber::Entwurf>& entwuerfe);

    explicit Dateistapel(QString ordner, Sync sync = &Dateistapel::syncfs);
    ~Dateistapel();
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
    std::vector<Dateischreiber::Entwurf> entwuerfe_;
};
