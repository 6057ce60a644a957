#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

namespace store {
class Replacement;
}

// The one way a file leaves the program: written whole into a new file beside it that then
// replaces the name, so that a failed write leaves the old file as it was. The name is checked by
// the rule every write of the program follows (store::WriteRule): a link, folder, pipe or device
// under the name, a write-protected file or a folder the user may not write stops the write, since
// a link planted in a shared folder would otherwise carry the data anywhere. The answer is empty
// when the file was written, else the German reason for the user.
class Dateischreiber {
public:
    static QString schreibe(const QString& pfad, const QByteArray& daten);
    // Empty when a file may be written under `pfad`, else the German reason why not.
    static QString keinZiel(const QString& pfad);
    // The same for a folder an export makes to write into: a folder (not a link to one) or nothing.
    static QString keinOrdner(const QString& pfad);

    // A file written whole beside its name but neither synced nor in place yet: many of them are
    // made durable by one sync before they replace their names (Dateistapel).
    struct Entwurf {
        Entwurf();
        Entwurf(Entwurf&&) noexcept;
        ~Entwurf();
        QString pfad;
        // Holds the new file open and locked until it takes its name; gone with the draft.
        std::unique_ptr<store::Replacement> neu;
    };
    // The checks and the write of `schreibe` without its sync and rename; the reason when it failed.
    static QString entwirf(const QString& pfad, const QByteArray& daten, Entwurf& entwurf);
    // Puts a draft whose data is on disk in place of its name; a draft that cannot be is removed.
    static QString setzeEin(Entwurf& entwurf);
};
