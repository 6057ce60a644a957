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

QString nichtGeschrieben(const QString& pfad, const QString& grund)
{
    return QStringLiteral("Die Datei „%1“ konnte nicht geschrieben werden: %2. Es wurde dort nichts geschrieben; "
                          "eine schon vorhandene Datei dieses Namens ist unverändert.")
        .arg(name(pfad), grund);
}

// Empty when all of it is written, else why not.
QString schreibeGanz(int fd, const QByteArray& daten)
{
    qsizetype geschrieben = 0;
    while (geschrieben < daten.size()) {
        const ssize_t n = ::write(fd, daten.constData() + geschrieben, std::size_t(daten.size() - geschrieben));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return store::FileError::systemReason(n < 0 ? errno : EIO);
        geschrieben += n;
    }
    return {};
}

// The new file beside the name, written whole, and synced when asked; the reason when it failed.
QString schreibeNeben(const QString& pfad, const QByteArray& daten, bool sync, Dateischreiber::Entwurf& entwurf)
{
    entwurf.pfad = pfad;
    entwurf.neu = std::make_unique<store::Replacement>(pfad);
    QString grund = entwurf.neu->ok() ? schreibeGanz(entwurf.neu->fd(), daten) : entwurf.neu->reason();
    if (grund.isEmpty() && sync && ::fdatasync(entwurf.neu->fd()) != 0)
        grund = store::FileError::systemReason(errno);
    if (!grund.isEmpty())
        entwurf.neu.reset();
    return grund.isEmpty() ? grund : nichtGeschrieben(pfad, grund);
}

} // namespace

Dateischreiber::Entwurf::Entwurf() = default;
Dateischreiber::Entwurf::Entwurf(Entwurf&&) noexcept = default;
Dateischreiber::Entwurf::~Entwurf() = default;

QString Dateischreiber::keinZiel(const QString& pfad)
{
    const QString grund = store::WriteRule::fileObstacle(pfad);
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

QString Dateischreiber::entwirf(const QString& pfad, const QByteArray& daten, Entwurf& entwurf)
{
    return schreibeNeben(pfad, daten, false, entwurf);
}

QString Dateischreiber::setzeEin(Entwurf& entwurf)
{
    const QString grund = entwurf.neu->takeName();
    entwurf.neu.reset();
    return grund.isEmpty() ? grund : nichtGeschrieben(entwurf.pfad, grund);
}

QString Dateischreiber::schreibe(const QString& pfad, const QByteArray& daten)
{
    Entwurf entwurf;
    if (QString grund = schreibeNeben(pfad, daten, true, entwurf); !grund.isEmpty())
        return grund;
    return setzeEin(entwurf);
}
