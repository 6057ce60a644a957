#pragma once

#include <QByteArray>
#include <QString>

// The one way a file leaves the program: written whole through a temporary file that then
// replaces any file of that name, so that a failed write leaves the old file as it was. The
// answer is empty when the file was written, else the German reason for the user.
class Dateischreiber {
public:
    static QString schreibe(const QString& pfad, const QByteArray& daten);
};
