#include "Vertretungsstundendialog.h"

#include "Druckoptionen.h"
#include "Textmass.h"
#include "Vertretungsstundendruck.h"

Vertretungsstundendialog::Vertretungsstundendialog(Schule* schule, Druckoptionen optionen, QWidget* parent)
    : Druckdialog(schule, QStringLiteral("Vertretungsstunden"), parent),
      druckoptionen_(optionen)
{
    ohneElementliste();
    option(QStringLiteral("mit Datum"), druckoptionen_.schluessel(praef::druck::mitDatum));
    druckEnable();
}

std::unique_ptr<Druck> Vertretungsstundendialog::erstelleDruck()
{
    return vertretungsstundendruck::erstelle(*schule(), grundlage(), Schriftmass(Druckgrundlage::druckSchrift(*schule())),
                                             druckoptionen_.lies(praef::druck::mitDatum));
}
