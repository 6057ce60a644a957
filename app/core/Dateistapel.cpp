#include "Dateistapel.h"

#include "Replacement.h"

#include <QDir>
#include <QFile>

#include <algorithm>

#include <fcntl.h>
#include <unistd.h>

bool Dateistapel::syncfs(int ordnerFd, const std::vector<Dateischreiber::Entwurf>&)
{
    return ::syncfs(ordnerFd) == 0;
}

bool Dateistapel::jedeDatei(int, const std::vector<Dateischreiber::Entwurf>& entwuerfe)
{
    return std::all_of(entwuerfe.begin(), entwuerfe.end(), [](const Dateischreiber::Entwurf& e) {
        return ::fdatasync(e.neu->fd()) == 0;
    });
}

Dateistapel::Dateistapel(QString ordner, Sync sync) : ordner_(std::move(ordner)), sync_(std::move(sync))
{
}

Dateistapel::~Dateistapel()
{
    verwirf();
}

QString Dateistapel::lege(const QString& name, const QByteArray& daten)
{
    Dateischreiber::Entwurf entwurf;
    QString grund = Dateischreiber::entwirf(QDir(ordner_).filePath(name), daten, entwurf);
    if (grund.isEmpty())
        entwuerfe_.push_back(std::move(entwurf));
    return grund;
}

QString Dateistapel::schliesse()
{
    const int fd = ::open(QFile::encodeName(ordner_).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool sicher = fd >= 0 && sync_(fd, entwuerfe_);
    if (fd >= 0)
        ::close(fd);
    if (!sicher) {
        verwirf();
        return QStringLiteral("Die Dateien im Ordner „%1“ konnten nicht auf die Platte geschrieben werden; schon "
                              "vorhandene Dateien dieser Namen sind unverändert.")
            .arg(QDir::toNativeSeparators(ordner_));
    }
    QString grund;
    for (Dateischreiber::Entwurf& e : entwuerfe_) {
        grund = Dateischreiber::setzeEin(e);
        if (!grund.isEmpty())
            break;
    }
    verwirf();
    return grund;
}

void Dateistapel::verwirf()
{
    // A draft not in place removes its file as it goes.
    entwuerfe_.clear();
}
