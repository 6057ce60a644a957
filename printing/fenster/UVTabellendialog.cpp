#include "UVTabellendialog.h"

#include "Druckoptionen.h"
#include "Records.h"
#include "UVTabellendruck.h"

namespace opt = praef::druck;

namespace {

Druckoptionstabelle<UVTabellenoptionen> optionstabelle()
{
    using O = UVTabellenoptionen;
    return {{opt::koStattLeFa, &O::koStattLeFa, QStringLiteral("Kopplung statt Lehrer oder Fach")},
            {opt::mitKoBold, &O::koFett, QStringLiteral("gekoppelte Kurse fett")},
            {opt::mitFarbe, &O::mitFarbe, QStringLiteral("mit Kursfarbe")},
            {opt::mitDatum, &O::mitDatum, QStringLiteral("mit Datum")},
            {opt::mitSeite, &O::mitSeite, QStringLiteral("mit Seitenzahl")}};
}

} // namespace

UVTabellendialog::UVTabellendialog(Schule* schule, Element* tabelle, Druckoptionen optionen, QWidget* parent)
    : Druckdialog(schule, QStringLiteral("UV-Tabellen"), optionen, parent)
{
    elementListe(Element::AndereArt, tabelle ? std::vector<Element*>{tabelle} : std::vector<Element*>{});
    optionsfelder(optionstabelle());
}

std::unique_ptr<Druck> UVTabellendialog::erstelleDruck()
{
    std::vector<UV*> tabellen;
    for (Element* e : elemente())
        if (auto* uv = dynamic_cast<UV*>(e))
            tabellen.push_back(uv);
    return UVTabellendruck::erstelle(std::move(tabellen), druckoptionen().lies(optionstabelle()), grundlage());
}
