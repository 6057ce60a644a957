/*
 * Turns failures into German sentences for the user. Each factory puts the bare file name, made
 * printable by name(), into a fixed sentence and returns the error for the caller to throw. Where
 * a sentence has a detail, it is a clause without a full stop, often one from systemReason(),
 * because it stands inside the sentence.
 */
#include "FileError.h"

#include <QFileInfo>

#include <cerrno>

namespace store {

namespace {
QString name(const QString& path)
{
    // The folder part is dropped and the name cut like other shown text, so a long or odd file
    // name cannot swamp the message.
    return FileError::printable(QFileInfo(path).fileName());
}
} // namespace

QString FileError::printable(const QString& text, qsizetype length)
{
    QString result;
    for (const QChar c : text) {
        // Tested before each character, so a text of exactly `length` characters gets no ellipsis.
        // An escape is added whole: 59 plain characters and a tab give 65, which is over the limit
        // of 60 but never half an escape.
        if (result.size() >= length)
            return result + QStringLiteral("…");
        if (c.isPrint() && !c.isSurrogate())
            result += c;
        else
            result += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    }
    return result;
}

QString FileError::systemReason(int error)
{
    // Takes the number as an argument, so callers must read errno before another call can change
    // it. Codes without a text of their own still show their number.
    switch (error) {
    case EACCES:
    case EPERM: return QStringLiteral("keine Berechtigung");
    case ELOOP: return QStringLiteral("zu viele Verknüpfungen hintereinander");
    case ENAMETOOLONG: return QStringLiteral("der Name ist zu lang");
    case EIO: return QStringLiteral("ein Lese- oder Schreibfehler des Datenträgers");
    case ENOSPC:
    case EDQUOT: return QStringLiteral("der Datenträger ist voll");
    case EROFS: return QStringLiteral("der Datenträger ist schreibgeschützt");
    case EMFILE:
    case ENFILE: return QStringLiteral("zu viele Dateien sind geöffnet");
    case ENOMEM: return QStringLiteral("der Arbeitsspeicher reicht nicht");
    case EBUSY:
    case ETXTBSY: return QStringLiteral("die Datei wird gerade benutzt");
    default: return QStringLiteral("Fehler %1 des Betriebssystems").arg(error);
    }
}

FileError FileError::missing(const QString& path)
{
    return FileError(QStringLiteral("Die Datei „%1“ gibt es nicht.").arg(name(path)));
}

FileError FileError::folder(const QString& path)
{
    return FileError(QStringLiteral("„%1“ ist ein Ordner und kein Stundenplan-Dokument.").arg(name(path)));
}

FileError FileError::special(const QString& path)
{
    return FileError(QStringLiteral("„%1“ ist keine gewöhnliche Datei, sondern eine Pipe, ein Gerät oder ein "
                                    "Socket, und kann nicht als Stundenplan-Dokument geöffnet werden.")
                         .arg(name(path)));
}

FileError FileError::unreadable(const QString& path, const QString& detail)
{
    // Both texts go in with a single arg() call: a "%2" within the file name is then left as it is
    // and not replaced by the detail.
    return FileError(QStringLiteral("Die Datei „%1“ kann nicht geöffnet werden (%2).").arg(name(path), detail));
}

FileError FileError::foreign(const QString& path)
{
    return FileError(QStringLiteral("Die Datei „%1“ ist kein Stundenplan-Dokument.").arg(name(path)));
}

FileError FileError::damaged(const QString& path, const QString& detail)
{
    return FileError(
        QStringLiteral("Die Datei „%1“ ist beschädigt und kann nicht geöffnet werden (%2).").arg(name(path), detail));
}

FileError FileError::newer(const QString& path, int version, int supported)
{
    return FileError(QStringLiteral("Die Datei „%1“ wurde mit einer neueren Programmversion gesichert "
                                    "(Dateiformat %2) und kann mit dieser Version (Dateiformat %3) nicht "
                                    "geöffnet werden. Die Datei bleibt unverändert.")
                         .arg(name(path))
                         .arg(version)
                         .arg(supported));
}

FileError FileError::noBackup(const QString& path)
{
    // Migration::backup() throws this before the transaction begins, which is what makes the last
    // sentence true.
    return FileError(QStringLiteral("Vor der Umstellung der Datei „%1“ auf das neue Dateiformat konnte keine "
                                    "Sicherungskopie angelegt werden. Die Datei bleibt unverändert.")
                         .arg(name(path)));
}

FileError FileError::notMigrated(const QString& path, const QString& detail)
{
    // The promise of an unchanged file binds the thrower: Migration::prepare() rolls back before
    // it throws this.
    return FileError(QStringLiteral("Die Datei „%1“ konnte nicht auf das neue Dateiformat umgestellt werden (%2). "
                                    "Die Datei bleibt unverändert.")
                         .arg(name(path), detail));
}

FileError FileError::notSaved(const QString& path, const QString& detail)
{
    // Whoever throws this must leave the unsaved changes in memory, since the user is told they
    // are still there.
    return FileError(QStringLiteral("Die Datei „%1“ konnte nicht gesichert werden (%2). Die Änderungen bleiben "
                                    "im Programm erhalten.")
                         .arg(name(path), detail));
}

FileError FileError::inUse(const QString& path, const QString& holder)
{
    return FileError(QStringLiteral("Die Datei „%1“ ist %2 und kann nicht überschrieben werden.")
                         .arg(name(path), holder));
}

} // namespace store
