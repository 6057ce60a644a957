#include "Exportschreiber.h"

#include "Austauschdialoge.h"

#include <QDir>
#include <QSaveFile>

bool Exportschreiber::schreibe(Austauschdialoge& dialoge, const QString& fehlerTitel, const QString& pfad,
                               const Exportdatei& datei)
{
    if (datei.fehler) {
        dialoge.fehler(datei.fehler->titel, datei.fehler->text);
        return false;
    }
    const QString name = QDir::toNativeSeparators(pfad);
    QSaveFile ziel(pfad);
    if (!ziel.open(QIODevice::WriteOnly) || ziel.write(datei.daten) != datei.daten.size() || !ziel.commit()) {
        dialoge.fehler(fehlerTitel, QStringLiteral("Die Datei „%1“ konnte nicht geschrieben werden; eine schon "
                                                   "vorhandene Datei dieses Namens ist unverändert.")
                                        .arg(name));
        return false;
    }
    if (!datei.fehlendeZeichen.isEmpty()) {
        dialoge.piep();
        dialoge.hinweis(QStringLiteral("Nicht alle Zeichen konnten übernommen werden."),
                        QStringLiteral("Die Zeichen „%1“ gibt es in der Kodierung %2 nicht; in der Datei "
                                       "„%3“ stehen dafür Fragezeichen.")
                            .arg(datei.fehlendeZeichen, datei.kodierung, name));
    }
    return true;
}
