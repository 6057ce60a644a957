/*
 * Asks for the target and reports the result of an export. The two ways of writing differ in who
 * does the work: `schreibe` leaves the write to the export writer, `melde` passes on the outcome
 * of one already tried. Both end in `fertig`, which sets the window's label.
 */
#include "Exportdateien.h"

#include "Exportschreiber.h"
#include "StandardAustauschdialoge.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>

namespace exportdateien {

QString waehle(QWidget* fenster, const QString& titel, const QString& endung)
{
    StandardAustauschdialoge dialoge(fenster);
    QString pfad = dialoge.sichern({titel, endung + QStringLiteral("-Datei"), QStringLiteral("*.") + endung, endung});
    // Only the part after the last dot counts, whatever its case: for `csv`, "plan.CSV" stays as
    // it is and "plan.neu" becomes "plan.neu.csv". The test for an empty path keeps a cancelled
    // dialog from turning into the file name ".csv".
    if (!pfad.isEmpty() && QFileInfo(pfad).suffix().compare(endung, Qt::CaseInsensitive) != 0)
        pfad += QLatin1Char('.') + endung;
    return pfad;
}

QString waehleOrdner(QWidget* fenster, const QString& titel)
{
    QFileDialog panel(fenster, titel);
    panel.setFileMode(QFileDialog::Directory);
    panel.setOption(QFileDialog::ShowDirsOnly);
    panel.setAcceptMode(QFileDialog::AcceptSave);
    panel.setLabelText(QFileDialog::Accept, QStringLiteral("Speichern"));
    // The folder the planner chose, not the one the panel happened to show last.
    return panel.exec() == QDialog::Accepted && !panel.selectedFiles().isEmpty() ? panel.selectedFiles().constFirst()
                                                                                 : QString();
}

namespace {

bool fertig(QLabel* meldung, bool geschrieben)
{
    // A failure leaves the label untouched, so callers clear it before the run, or an earlier
    // success would still show.
    if (geschrieben)
        meldung->setText(QStringLiteral("Fertig. Die Daten sind gespeichert."));
    return geschrieben;
}

} // namespace

bool schreibe(QWidget* fenster, QLabel* meldung, const QString& fehlerTitel, const QString& pfad,
              const Exportdatei& datei)
{
    StandardAustauschdialoge dialoge(fenster);
    return fertig(meldung, Exportschreiber::schreibe(dialoge, fehlerTitel, pfad, datei));
}

bool melde(QWidget* fenster, QLabel* meldung, const QString& fehlerTitel, const QString& pfad,
           const Exportdatei& datei, const QString& schreibfehler)
{
    StandardAustauschdialoge dialoge(fenster);
    return fertig(meldung, Exportschreiber::melde(dialoge, fehlerTitel, pfad, datei, schreibfehler));
}

} // namespace exportdateien
