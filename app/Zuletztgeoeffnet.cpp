/*
 * Keeps no list in memory: each call reads the preference or writes it anew.
 */
#include "Zuletztgeoeffnet.h"

#include "Einstellungen.h"

#include <QDir>
#include <QFileInfo>

QStringList Zuletztgeoeffnet::liste()
{
    return Einstellungen::instanz().lies(praef::zuletztGeoeffnet);
}

void Zuletztgeoeffnet::hinzufuegen(const QString& pfad)
{
    // Made absolute so that one file reached by different relative paths is one entry; removing it
    // before the prepend moves it to the front.
    const QString absolut = QFileInfo(pfad).absoluteFilePath();
    QStringList l = liste();
    l.removeAll(absolut);
    l.prepend(absolut);
    // A loop, so that a longer stored list is cut down as well.
    while (l.size() > hoechstens)
        l.removeLast();
    Einstellungen::instanz().setze(praef::zuletztGeoeffnet, l);
}

QStringList Zuletztgeoeffnet::anzeigeNamen(const QStringList& pfade)
{
    QStringList namen;
    for (const QString& pfad : pfade)
        namen << QFileInfo(pfad).fileName();
    QStringList ergebnis;
    // "/a/Plan.tavo" and "/b/Plan.tavo" both count 2 and get their folders; a name that counts 1
    // stands alone. `namen` has to be complete before this loop.
    for (qsizetype i = 0; i < pfade.size(); ++i)
        ergebnis << (namen.count(namen[i]) > 1
                         ? QStringLiteral("%1 – %2").arg(namen[i], QDir::toNativeSeparators(QFileInfo(pfade[i]).path()))
                         : namen[i]);
    return ergebnis;
}

void Zuletztgeoeffnet::leeren()
{
    Einstellungen::instanz().entferne(praef::zuletztGeoeffnet);
}
