#include "Dateiformat.h"

#include "DocumentFile.h"
#include "Model.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

namespace {
// Where SQLite keeps PRAGMA user_version and PRAGMA application_id in its 100-byte header.
constexpr int versionStelle = 60;
constexpr int kennungStelle = 68;
constexpr int kopfLaenge = 100;
} // namespace

bool Dateiformat::wirdUmgestellt(const QString& pfad, const store::Model& model)
{
    // Only a regular file is read: a pipe would wait for a writer.
    QFile datei(pfad);
    if (!QFileInfo(pfad).isFile() || !datei.open(QIODevice::ReadOnly))
        return false;
    const QByteArray kopf = datei.read(kopfLaenge);
    if (kopf.size() < kopfLaenge || !kopf.startsWith(QByteArray("SQLite format 3\0", 16)))
        return false;
    const auto zahl = [&kopf](int stelle) { return qFromBigEndian<qint32>(kopf.constData() + stelle); };
    const qint32 version = zahl(versionStelle);
    return zahl(kennungStelle) == store::DocumentFile::applicationId && version >= 1 && version < model.version();
}
