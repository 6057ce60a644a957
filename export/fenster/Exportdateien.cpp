#include "Exportdateien.h"

#include "Exportschreiber.h"
#include "StandardAustauschdialoge.h"

#include <QFileInfo>
#include <QLabel>

namespace exportdateien {

QString waehle(QWidget* fenster, const QString& titel, const QString& endung)
{
    StandardAustauschdialoge dialoge(fenster);
    QString pfad = dialoge.sichern({titel, endung + QStringLiteral("-Datei"), QStringLiteral("*.") + endung, endung});
    if (!pfad.isEmpty() && QFileInfo(pfad).suffix().compare(endung, Qt::CaseInsensitive) != 0)
        pfad += QLatin1Char('.') + endung;
    return pfad;
}

bool schreibe(QWidget* fenster, QLabel* meldung, const QString& fehlerTitel, const QString& pfad,
              const Exportdatei& datei)
{
    StandardAustauschdialoge dialoge(fenster);
    if (!Exportschreiber::schreibe(dialoge, fehlerTitel, pfad, datei))
        return false;
    meldung->setText(QStringLiteral("Fertig. Die Daten sind gespeichert."));
    return true;
}

} // namespace exportdateien
