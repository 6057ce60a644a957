#include "Dateischreiber.h"

#include <QDir>
#include <QSaveFile>

QString Dateischreiber::schreibe(const QString& pfad, const QByteArray& daten)
{
    QSaveFile ziel(pfad);
    if (ziel.open(QIODevice::WriteOnly) && ziel.write(daten) == daten.size() && ziel.commit())
        return {};
    return QStringLiteral("Die Datei „%1“ konnte nicht geschrieben werden; eine schon vorhandene Datei dieses "
                          "Namens ist unverändert.")
        .arg(QDir::toNativeSeparators(pfad));
}
