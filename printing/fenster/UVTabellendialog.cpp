#include "UVTabellendialog.h"

#include "Druckoptionen.h"
#include "Records.h"
#include "UVTabellendruck.h"

namespace opt = praef::druck;

namespace {

const std::vector<std::pair<opt::Option<bool>, const char*>>& optionsSchalter()
{
    static const std::vector<std::pair<opt::Option<bool>, const char*>> s = {
        {opt::koStattLeFa, "Kopplung statt Lehrer oder Fach"}, {opt::mitKoBold, "gekoppelte Kurse fett"},
        {opt::mitFarbe, "mit Kursfarbe"}, {opt::mitDatum, "mit Datum"}, {opt::mitSeite, "mit Seitenzahl"}};
    return s;
}

UVTabellenoptionen liesOptionen(const Druckoptionen& d)
{
    UVTabellenoptionen o;
    o.koStattLeFa = d.lies(opt::koStattLeFa);
    o.koFett = d.lies(opt::mitKoBold);
    o.mitFarbe = d.lies(opt::mitFarbe);
    o.mitDatum = d.lies(opt::mitDatum);
    o.mitSeite = d.lies(opt::mitSeite);
    o.bemerkung = d.lies(opt::bemerkung);
    return o;
}

} // namespace

UVTabellendialog::UVTabellendialog(Schule* schule, Element* tabelle, Druckoptionen optionen, QWidget* parent)
    : Druckdialog(schule, QStringLiteral("UV-Tabellen"), optionen, parent)
{
    elementListe(Element::AndereArt, tabelle ? std::vector<Element*>{tabelle} : std::vector<Element*>{});
    const Druckoptionen& d = druckoptionen();
    for (const auto& [o, titel] : optionsSchalter())
        option(QString::fromUtf8(titel), d.schluessel(o));
    bemerkung(d.schluessel(praef::druck::bemerkung));
}

std::unique_ptr<Druck> UVTabellendialog::erstelleDruck()
{
    std::vector<UV*> tabellen;
    for (Element* e : elemente())
        if (auto* uv = dynamic_cast<UV*>(e))
            tabellen.push_back(uv);
    return UVTabellendruck::erstelle(std::move(tabellen), liesOptionen(druckoptionen()), grundlage());
}
