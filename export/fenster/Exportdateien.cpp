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
