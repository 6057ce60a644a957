#include "Exportschreiber.h"

#include "Austauschdialoge.h"
#include "Dateischreiber.h"

#include <QDir>

bool Exportschreiber::schreibe(Austauschdialoge& dialoge, const QString& fehlerTitel, const QString& pfad,
                               const Exportdatei& datei)
{
    if (datei.fehler) {
        dialoge.fehler(datei.fehler->titel, datei.fehler->text);
        return false;
    }
    const QString name = QDir::toNativeSeparators(pfad);
    if (const QString fehler = Dateischreiber::schreibe(pfad, datei.daten); !fehler.isEmpty()) {
        dialoge.fehler(fehlerTitel, fehler);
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
