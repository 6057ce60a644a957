#include "Dateischreiber.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString name(const QString& pfad)
{
    return QDir::toNativeSeparators(pfad);
}

QString nichtGeschrieben(const QString& pfad)
{
    return QStringLiteral("Die Datei „%1“ konnte nicht geschrieben werden; eine schon vorhandene Datei dieses "
                          "Namens ist unverändert.")
        .arg(name(pfad));
}

bool schreibeGanz(int fd, const QByteArray& daten)
{
    qsizetype geschrieben = 0;
    while (geschrieben < daten.size()) {
        const ssize_t n = ::write(fd, daten.constData() + geschrieben, std::size_t(daten.size() - geschrieben));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        geschrieben += n;
    }
    return true;
}

// A new file of a name no one else can have chosen (O_EXCL never follows a link); a file it
// replaces hands on its permissions, a new one gets those the user's umask leaves.
int neueDatei(const QString& pfad, QByteArray& tempName, const struct stat* alt)
{
    const QFileInfo info(pfad);
    for (int versuch = 0; versuch < 100; ++versuch) {
        tempName = QFile::encodeName(info.dir().filePath(
            QStringLiteral(".%1.%2").arg(info.fileName()).arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'))));
        const int fd = ::open(tempName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd >= 0) {
            if (alt)
                ::fchmod(fd, alt->st_mode & 07777);
            return fd;
        }
        if (errno != EEXIST)
            return -1;
    }
    return -1;
}

// What stands under the name itself, a link not followed; empty when it may be written.
QString gefunden(const QString& pfad, bool ordner)
{
    struct stat st;
    if (::lstat(QFile::encodeName(pfad).constData(), &st) != 0 || (ordner ? S_ISDIR(st.st_mode) : S_ISREG(st.st_mode)))
        return {};
    const QString was = S_ISLNK(st.st_mode)  ? QStringLiteral("eine Verknüpfung")
                        : S_ISDIR(st.st_mode) ? QStringLiteral("ein Ordner")
                        : S_ISREG(st.st_mode) ? QStringLiteral("eine Datei")
                                              : QStringLiteral("eine besondere Datei (Gerät, Pipe oder Socket)");
    const QString text = ordner ? QStringLiteral("In den Ordner „%1“ wird nicht geschrieben: unter diesem Namen steht "
                                                 "%2, und das Programm schreibt nur in gewöhnliche Ordner.")
                                : QStringLiteral("Die Datei „%1“ konnte nicht geschrieben werden: unter diesem Namen "
                                                 "steht %2, und das Programm ersetzt nur gewöhnliche Dateien.");
    return text.arg(name(pfad), was) + QStringLiteral(" Es wurde dort nichts geschrieben; wählen Sie einen anderen "
                                                      "Ordner oder geben Sie den Namen frei.");
}

// The new file beside the name, written whole (and synced when asked); the reason when it failed.
QString schreibeNeben(const QString& pfad, const QByteArray& daten, bool sync, Dateischreiber::Entwurf& entwurf)
{
    if (QString grund = gefunden(pfad, false); !grund.isEmpty())
        return grund;
    struct stat alt;
    const bool ersetzt = ::lstat(QFile::encodeName(pfad).constData(), &alt) == 0;
    entwurf.pfad = pfad;
    const int fd = neueDatei(pfad, entwurf.temp, ersetzt ? &alt : nullptr);
    if (fd < 0)
        return nichtGeschrieben(pfad);
    const bool ganz = schreibeGanz(fd, daten) && (!sync || ::fdatasync(fd) == 0);
    if (::close(fd) == 0 && ganz)
        return {};
    ::unlink(entwurf.temp.constData());
    return nichtGeschrieben(pfad);
}

} // namespace

QString Dateischreiber::keinZiel(const QString& pfad)
{
    return gefunden(pfad, false);
}

QString Dateischreiber::keinOrdner(const QString& pfad)
{
    return gefunden(pfad, true);
}

QString Dateischreiber::entwirf(const QString& pfad, const QByteArray& daten, Entwurf& entwurf)
{
    return schreibeNeben(pfad, daten, false, entwurf);
}

QString Dateischreiber::setzeEin(const Entwurf& entwurf)
{
    // rename replaces the name itself: whatever was planted there since the check, nothing is
    // written through it.
    if (std::rename(entwurf.temp.constData(), QFile::encodeName(entwurf.pfad).constData()) == 0)
        return {};
    ::unlink(entwurf.temp.constData());
    return nichtGeschrieben(entwurf.pfad);
}

QString Dateischreiber::schreibe(const QString& pfad, const QByteArray& daten)
{
    Entwurf entwurf;
    if (QString grund = schreibeNeben(pfad, daten, true, entwurf); !grund.isEmpty())
        return grund;
    return setzeEin(entwurf);
}
