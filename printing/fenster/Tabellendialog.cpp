/*
 * Prints distribution tables with switches that Tabellenoptionen defines. The constructor creates
 * a box for each entry of schalter(), and erstelleDruck() gets the values through
 * Tabellenoptionen::lies().
 */
#include "Tabellendialog.h"

#include "Druckoptionen.h"
#include "Records.h"
#include "Tabellendruck.h"

Tabellendialog::Tabellendialog(Schule* schule, Element* tabelle, QWidget* parent)
    : Druckdialog(schule, QStringLiteral("UV-Tabellen"), parent)
{
    // A null table gives an empty list, which stands for all tables of the school.
    elementListe(Element::AndereArt, tabelle ? std::vector<Element*>{tabelle} : std::vector<Element*>{});
    const Druckoptionen d(Tabellenoptionen::kurzname());
    for (const auto& [name, titel] : Tabellenoptionen::schalter())
        option(QString::fromUtf8(titel), d.schluessel(QLatin1String(name)));
    bemerkung(d.schluessel(QStringLiteral("Bemerkung")));
}

std::unique_ptr<Druck> Tabellendialog::erstelleDruck()
{
    std::vector<UV*> tabellen;
    // Entries that are not a UV are left out; the others keep their order.
    for (Element* e : elemente())
        if (auto* uv = dynamic_cast<UV*>(e))
            tabellen.push_back(uv);
    return Tabellendruck::erstelle(std::move(tabellen), Tabellenoptionen::lies(), grundlage());
}
