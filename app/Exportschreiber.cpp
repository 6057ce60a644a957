/*
 * Reduces the outcome of an export to at most one message and a yes or no, checking for a file
 * that could not be made, then a failed write, then lost characters.
 */
#include "Exportschreiber.h"

#include "Austauschdialoge.h"
#include "Dateischreiber.h"

#include <QDir>

bool Exportschreiber::schreibe(Austauschdialoge& dialoge, const QString& fehlerTitel, const QString& pfad,
                               const Exportdatei& datei)
{
    // The empty string also stands for a write that was skipped, so `melde` has to test
    // `datei.fehler` first.
    const QString schreibfehler = datei.fehler ? QString() : Dateischreiber::schreibe(pfad, datei.daten);
    return melde(dialoge, fehlerTitel, pfad, datei, schreibfehler);
}

bool Exportschreiber::melde(Austauschdialoge& dialoge, const QString& fehlerTitel, const QString& pfad,
                            const Exportdatei& datei, const QString& schreibfehler)
{
    if (datei.fehler) {
        dialoge.fehler(datei.fehler->titel, datei.fehler->text);
        return false;
    }
    if (!schreibfehler.isEmpty()) {
        dialoge.fehler(fehlerTitel, schreibfehler);
        return false;
    }
    // Only a warning: the file exists with question marks in it, so the answer stays true.
    if (!datei.fehlendeZeichen.isEmpty()) {
        dialoge.piep();
        dialoge.hinweis(QStringLiteral("Nicht alle Zeichen konnten übernommen werden."),
                        QStringLiteral("Die Zeichen „%1“ gibt es in der Kodierung %2 nicht; in der Datei "
                                       "„%3“ stehen dafür Fragezeichen.")
                            .arg(datei.fehlendeZeichen, datei.kodierung, QDir::toNativeSeparators(pfad)));
    }
    return true;
}
