/*
 * Collects files as drafts, syncs them together and then gives them their names in the order they
 * were laid. Callers use lege once per file and schliesse at the end, which also discards whatever
 * drafts did not get their names.
 */
#include "Dateistapel.h"

#include "Dateischreiber.h"

#include <QDir>

#include <algorithm>

#include <fcntl.h>
#include <unistd.h>

bool Dateistapel::syncfs(int entwurfsordnerFd, const std::vector<QByteArray>&)
{
    return ::syncfs(entwurfsordnerFd) == 0;
}

bool Dateistapel::jedeDatei(int entwurfsordnerFd, const std::vector<QByteArray>& entwuerfe)
{
    // Stops at the first draft that cannot be opened or synced. O_NOFOLLOW makes the opening fail
    // if a link stands under the draft's name.
    return std::all_of(entwuerfe.begin(), entwuerfe.end(), [entwurfsordnerFd](const QByteArray& name) {
        const store::files::Fd datei{::openat(entwurfsordnerFd, name.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC)};
        return datei.fd >= 0 && ::fdatasync(datei.fd) == 0;
    });
}

// The drafts are built from the member ordner_, as the parameter has already been moved from; this
// relies on ordner_ being declared before entwuerfe_.
Dateistapel::Dateistapel(QString ordner, Sync sync)
    : ordner_(std::move(ordner)), sync_(std::move(sync)), entwuerfe_(ordner_)
{
}

QString Dateistapel::lege(const QString& name, const QByteArray& daten)
{
    const QString pfad = QDir(ordner_).filePath(name);
    const QString grund = entwuerfe_.add(pfad, daten);
    return grund.isEmpty() ? grund : Dateischreiber::nichtGeschrieben(pfad, grund);
}

QString Dateistapel::schliesse()
{
    if (entwuerfe_.names().empty())
        return {};
    if (!sync_(entwuerfe_.fd(), entwuerfe_.names())) {
        verwirf();
        return QStringLiteral("Die Dateien im Ordner „%1“ konnten nicht auf die Platte geschrieben werden; schon "
                              "vorhandene Dateien dieser Namen sind unverändert.")
            .arg(QDir::toNativeSeparators(ordner_));
    }
    QString grund;
    // Stops at the first failure: if the second of three drafts cannot take its name, the first
    // stays in place and the third is discarded.
    for (std::size_t i = 0; i < entwuerfe_.names().size() && grund.isEmpty(); ++i)
        if (const QString nicht = entwuerfe_.takeName(i); !nicht.isEmpty())
            grund = Dateischreiber::nichtGeschrieben(entwuerfe_.path(i), nicht);
    verwirf();
    return grund;
}

void Dateistapel::verwirf()
{
    entwuerfe_.discard();
}
