#pragma once

#include <QByteArray>
#include <QString>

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

    // The German sentence for a file not written under `pfad`, for `grund`.
    static QString nichtGeschrieben(const QString& pfad, const QString& grund);
};
