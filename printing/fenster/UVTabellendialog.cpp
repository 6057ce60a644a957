/*
 * Prints distribution tables, either the one passed in or all of the school's. The option table
 * links each stored preference to a struct member and a label; the constructor makes the boxes
 * from it and erstelleDruck() fills the options from the same rows.
 */
#include "UVTabellendialog.h"

#include "Druckoptionen.h"
#include "Records.h"
#include "UVTabellendruck.h"

namespace opt = praef::druck;

namespace {

Optionstabelle<UVTabellenoptionen> optionstabelle(const Druckoptionen& d)
{
    using O = UVTabellenoptionen;
    return {{d.schluessel(opt::koStattLeFa), &O::koStattLeFa, QStringLiteral("Kopplung statt Lehrer oder Fach")},
            {d.schluessel(opt::mitKoBold), &O::koFett, QStringLiteral("gekoppelte Kurse fett")},
            {d.schluessel(opt::mitFarbe), &O::mitFarbe, QStringLiteral("mit Kursfarbe")},
            {d.schluessel(opt::mitDatum), &O::mitDatum, QStringLiteral("mit Datum")},
            {d.schluessel(opt::mitSeite), &O::mitSeite, QStringLiteral("mit Seitenzahl")}};
}

} // namespace

UVTabellendialog::UVTabellendialog(Schule* schule, Element* tabelle, Druckoptionen optionen, QWidget* parent)
    : Druckdialog(schule, QStringLiteral("UV-Tabellen"), optionen, parent)
{
    // Null means no particular table was asked for; the empty list then stands for all of them.
    elementListe(Element::AndereArt, tabelle ? std::vector<Element*>{tabelle} : std::vector<Element*>{});
    optionsfelder(optionstabelle(druckoptionen()));
}

std::unique_ptr<Druck> UVTabellendialog::erstelleDruck()
{
    std::vector<UV*> tabellen;
    // The print needs UV pointers, so other elements are dropped while the order of the list is
    // kept.
    for (Element* e : elemente())
        if (auto* uv = dynamic_cast<UV*>(e))
            tabellen.push_back(uv);
    return UVTabellendruck::erstelle(std::move(tabellen), druckoptionen().lies(optionstabelle(druckoptionen())), grundlage());
}
