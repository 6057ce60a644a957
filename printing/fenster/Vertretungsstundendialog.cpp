/*
 * Offers the list of substituted hours for printing, with the date as its one option and no choice
 * of elements, so it can be printed at any time.
 */
#include "Vertretungsstundendialog.h"

#include "Druckoptionen.h"
#include "Textmass.h"
#include "Vertretungsstundendruck.h"

Vertretungsstundendialog::Vertretungsstundendialog(Schule* schule, Druckoptionen optionen, QWidget* parent)
    : Druckdialog(schule, QStringLiteral("Vertretungsstunden"), optionen, parent)
{
    ohneElementliste();
    option(QStringLiteral("mit Datum"), druckoptionen().schluessel(praef::druck::mitDatum));
    druckEnable();
}

std::unique_ptr<Druck> Vertretungsstundendialog::erstelleDruck()
{
    // The option is read when the print is made, not when the dialog opens.
    return vertretungsstundendruck::erstelle(*schule(), grundlage(), Schriftmass(Druckgrundlage::druckSchrift(*schule())),
                                             druckoptionen().lies(praef::druck::mitDatum));
}
