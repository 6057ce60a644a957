#include "Vertretungsstundendialog.h"

#include "Druckoptionen.h"
#include "Textmass.h"
#include "Vertretungsstundendruck.h"

Vertretungsstundendialog::Vertretungsstundendialog(Schule* schule, QWidget* parent)
    : Druckdialog(schule, QStringLiteral("Vertretungsstunden"), parent)
{
    ohneElementliste();
    option(QStringLiteral("mit Datum"), Druckoptionen(QStringLiteral("VStd")).schluessel(QStringLiteral("MitDatum")));
    druckEnable();
}

std::unique_ptr<Druck> Vertretungsstundendialog::erstelleDruck()
{
    return vertretungsstundendruck::erstelle(*schule(), grundlage(), Schriftmass(Druckgrundlage::druckSchrift(*schule())),
                                             vertretungsstundendruck::mitDatum());
}
