#include "UVTabellendialog.h"

#include "Druckoptionen.h"
#include "Records.h"
#include "UVTabellendruck.h"

UVTabellendialog::UVTabellendialog(Schule* schule, Element* tabelle, QWidget* parent)
    : Druckdialog(schule, QStringLiteral("UV-Tabellen"), parent)
{
    elementListe(Element::AndereArt, tabelle ? std::vector<Element*>{tabelle} : std::vector<Element*>{});
    const Druckoptionen d(praef::druck::uv);
    for (const auto& [o, titel] : UVTabellenoptionen::schalter())
        option(QString::fromUtf8(titel), d.schluessel(o));
    bemerkung(d.schluessel(praef::druck::bemerkung));
}

std::unique_ptr<Druck> UVTabellendialog::erstelleDruck()
{
    std::vector<UV*> tabellen;
    for (Element* e : elemente())
        if (auto* uv = dynamic_cast<UV*>(e))
            tabellen.push_back(uv);
    return UVTabellendruck::erstelle(std::move(tabellen), UVTabellenoptionen::lies(), grundlage());
}
