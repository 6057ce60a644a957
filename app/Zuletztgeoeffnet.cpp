#include "Zuletztgeoeffnet.h"

#include "Einstellungen.h"

#include <QFileInfo>

namespace {
const QString schluessel = QStringLiteral("zuletztGeoeffnet");
}

QStringList Zuletztgeoeffnet::liste()
{
    return Einstellungen::instanz().wert(schluessel).toStringList();
}

void Zuletztgeoeffnet::hinzufuegen(const QString& pfad)
{
    const QString absolut = QFileInfo(pfad).absoluteFilePath();
    QStringList l = liste();
    l.removeAll(absolut);
    l.prepend(absolut);
    while (l.size() > hoechstens)
        l.removeLast();
    Einstellungen::instanz().setzeWert(schluessel, l);
}

void Zuletztgeoeffnet::leeren()
{
    Einstellungen::instanz().setzeWert(schluessel, QVariant());
}
