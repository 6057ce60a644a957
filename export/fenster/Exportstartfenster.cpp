#include "Exportstartfenster.h"

#include "Austauschregister.h"
#include "Exportdateien.h"
#include "Exportregler.h"
#include "Fortschrittsanzeige.h"

#include <QComboBox>
#include <QLabel>

#include <stdexcept>

Exportstartfenster::Exportstartfenster(Schule* schule, const QString& kennung, const QString& titel,
                                       const QString& wahltitel, QWidget* parent)
    : Dokumentfenster(schule, parent), kennung_(kennung), wahltitel_(wahltitel), meldung_(new QLabel(this))
{
    setzeTitel(titel);
}

const Fensterexport& Exportstartfenster::format() const
{
    const Fensterexport* f = Austauschregister::instanz().gewaehlt(kennung_);
    if (!f)
        throw std::logic_error("an export window whose formats are not registered");
    return *f;
}

QComboBox* Exportstartfenster::dateiart(QWidget* parent) const
{
    const std::vector<const Fensterexport*> formate = Austauschregister::instanz().formateVon(kennung_);
    if (formate.size() != 2)
        throw std::logic_error("a choice of file kind needs two formats");
    return exportregler::zweiWege(formate[0]->dateiart, formate[1]->dateiart, *formate[0]->dateiartSchluessel, parent);
}

void Exportstartfenster::exportierenAction()
{
    const Fensterexport& f = format();
    const QString ziel = f.ziel == Fensterexport::Ziel::Ordner ? exportdateien::waehleOrdner(this, wahltitel_)
                                                               : exportdateien::waehle(this, wahltitel_, f.endung);
    if (!ziel.isEmpty())
        exportiereNach(ziel);
}

bool Exportstartfenster::schreibeDatei(const QString& pfad, const Exportwahl& wahl, const QString& fehlerTitel)
{
    meldung_->clear();
    Exportdatei datei;
    {
        Fortschrittsanzeige fortschritt;
        datei = format().schreibe(*schule(), wahl, fortschritt);
    }
    return exportdateien::schreibe(this, meldung_, fehlerTitel, pfad, datei);
}
