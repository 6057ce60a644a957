/*
 * Writes a file through a replacement that takes the final name last, and words obstacles as
 * German sentences. An empty string means success throughout, so later steps of a write run only
 * while the reason is still empty.
 */
#include "Dateischreiber.h"

#include "FileError.h"
#include "Replacement.h"
#include "WriteRule.h"

#include <QDir>

#include <cerrno>
#include <unistd.h>

namespace {

QString name(const QString& pfad)
{
    return QDir::toNativeSeparators(pfad);
}

} // namespace

QString Dateischreiber::nichtGeschrieben(const QString& pfad, const QString& grund)
{
    return QStringLiteral("Die Datei „%1“ konnte nicht geschrieben werden: %2. Es wurde dort nichts geschrieben; "
                          "eine schon vorhandene Datei dieses Namens ist unverändert.")
        .arg(name(pfad), grund);
}

QString Dateischreiber::keinZiel(const QString& pfad)
{
    const QString grund = store::WriteRule::fileObstacle(pfad);
    // An empty reason is passed on unwrapped, since the sentence around it would turn success into
    // an error.
    return grund.isEmpty() ? grund : nichtGeschrieben(pfad, grund);
}

QString Dateischreiber::keinOrdner(const QString& pfad)
{
    const QString grund = store::WriteRule::folderObstacle(pfad);
    return grund.isEmpty() ? grund
                           : QStringLiteral("In den Ordner „%1“ wird nicht geschrieben: %2. Es wurde dort nichts "
                                            "geschrieben; wählen Sie einen anderen Ordner oder geben Sie den Namen "
                                            "frei.")
                                 .arg(name(pfad), grund);
}

QString Dateischreiber::schreibe(const QString& pfad, const QByteArray& daten)
{
    store::Replacement neu(pfad);
    QString grund = neu.ok() ? neu.write(daten) : neu.reason();
    // The data must be on disk before the name changes, or a crash could leave the name on an
    // incomplete file. errno is read right after the failed call, before another call can
    // overwrite it.
    if (grund.isEmpty() && ::fdatasync(neu.fd()) != 0)
        grund = store::FileError::systemReason(errno);
    if (grund.isEmpty())
        grund = neu.takeName();
    return grund.isEmpty() ? grund : nichtGeschrieben(pfad, grund);
}
