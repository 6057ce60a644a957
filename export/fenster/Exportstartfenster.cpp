#include "Exportstartfenster.h"

#include "Austauschformat.h"
#include "Exportdateien.h"
#include "Fortschrittsanzeige.h"

#include <QLabel>

Exportstartfenster::Exportstartfenster(Schule* schule, const QString& titel, const QString& wahltitel,
                                       QWidget* parent)
    : Dokumentfenster(schule, parent), wahltitel_(wahltitel), meldung_(new QLabel(this))
{
    setzeTitel(titel);
}

void Exportstartfenster::exportierenAction()
{
    const QString ziel = waehleZiel();
    if (!ziel.isEmpty())
        exportiereNach(ziel);
}

QString Exportstartfenster::waehleZiel()
{
    return exportdateien::waehleOrdner(this, wahltitel_);
}

QString Exportstartfenster::waehleDatei(const QString& endung)
{
    return exportdateien::waehle(this, wahltitel_, endung);
}

bool Exportstartfenster::schreibeDatei(const QString& pfad,
                                       const std::function<Exportdatei(Austauschfortschritt&)>& erzeuge,
                                       const QString& fehlerTitel)
{
    meldung_->clear();
    Exportdatei datei;
    {
        Fortschrittsanzeige fortschritt;
        datei = erzeuge(fortschritt);
    }
    return exportdateien::schreibe(this, meldung_, fehlerTitel, pfad, datei);
}
