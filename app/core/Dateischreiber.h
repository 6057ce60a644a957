#pragma once

#include <QByteArray>
#include <QString>

// The one way a file leaves the program: written whole into a new file beside it that then
// replaces the name, so that a failed write leaves the old file as it was. Only a regular file
// is replaced, never followed: a link, folder or device under the name stops the write, since a
// link planted in a shared folder would otherwise carry the data anywhere. The answer is empty
// when the file was written, else the German reason for the user.
class Dateischreiber {
public:
    static QString schreibe(const QString& pfad, const QByteArray& daten);
    // Empty when `pfad` names a regular file or nothing, else the German reason why nothing may be
    // written there.
    static QString keinZiel(const QString& pfad);
    // The same for a folder an export makes to write into: a folder (not a link to one) or nothing.
    static QString keinOrdner(const QString& pfad);

    // A file written whole beside its name but neither synced nor in place yet: many of them are
    // made durable by one sync before they replace their names (Dateistapel).
    struct Entwurf {
        QString pfad;
        QByteArray temp;
    };
    // The checks and the write of `schreibe` without its sync and rename; the reason when it failed.
    static QString entwirf(const QString& pfad, const QByteArray& daten, Entwurf& entwurf);
    // Puts a draft whose data is on disk in place of its name; a draft that cannot be is removed.
    static QString setzeEin(const Entwurf& entwurf);
};
