#include "Vertretungsstundendialog.h"

#include "Druckoptionen.h"
#include "Textmass.h"
#include "Vertretungsstundendruck.h"

Vertretungsstundendialog::Vertretungsstundendialog(Schule* schule, QWidget* parent)
    : Druckdialog(schule, QStringLiteral("Vertretungsstunden"), parent)
{
    ohneElementliste();
    option(QStringLiteral("mit Datum"), Druckoptionen(praef::druck::vStd).schluessel(praef::druck::mitDatum));
    druckEnable();
}

std::unique_ptr<Druck> Vertretungsstundendialog::erstelleDruck()
{
    return vertretungsstundendruck::erstelle(*schule(), grundlage(), Schriftmass(Druckgrundlage::druckSchrift(*schule())),
                                             Druckoptionen(praef::druck::vStd).lies(praef::druck::mitDatum));
}
