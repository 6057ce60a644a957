/*
 * Lets the user pick subjects, a sort order and what each lesson shows, and builds the subject
 * overview print from that. One table pairs each stored option with a member of the options struct
 * and a label; the constructor makes the boxes from it and erstelleDruck() reads the values back
 * through it. The sort order takes a separate way: its combo box is bound to a preference of its
 * own, which ordnung() reads when the print is built.
 */
#include "Fachuebersichtsdialog.h"

#include "Druckoptionen.h"
#include "Einstellungen.h"
#include "Fachuebersichtsdruck.h"
#include "Praeferenzbindung.h"
#include "Records.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace opt = praef::druck;

namespace {

Optionstabelle<Fachuebersichtsoptionen> fachuebersichtstabelle(const Druckoptionen& d)
{
    using O = Fachuebersichtsoptionen;
    return {{d.schluessel(opt::mitKl), &O::mitKl, QStringLiteral("Klasse")},
            {d.schluessel(opt::mitKo), &O::mitKo, QStringLiteral("Kopplung")},
            {d.schluessel(opt::koStattKl), &O::koStattKl, QStringLiteral("Kopplung statt Klasse")},
            {d.schluessel(opt::mitRa), &O::mitRa, QStringLiteral("Raum")},
            {d.schluessel(opt::mitLeKue), &O::mitLeKue, QStringLiteral("Lehrerkürzel")},
            {d.schluessel(opt::mitLeName), &O::mitLeName, QStringLiteral("Lehrername")},
            {d.schluessel(opt::mitFarbe), &O::mitFarbe, QStringLiteral("mit Kursfarbe")}};
}

Fachuebersichtsoptionen::Ordnung ordnung()
{
    using Ordnung = Fachuebersichtsoptionen::Ordnung;
    // The numbers match the order of the entries in the constructor's combo box: 0 teachers, 1
    // classes. The value 2 and any other, such as 5, sort by time.
    const int ordnung = Einstellungen::instanz().lies(praef::faUebDruckSort);
    return ordnung == 0 ? Ordnung::nachLehrer : ordnung == 1 ? Ordnung::nachKlasse : Ordnung::nachZeit;
}

} // namespace

Fachuebersichtsdialog::Fachuebersichtsdialog(Schule* schule, Druckoptionen optionen, QWidget* parent)
    : Druckdialog(schule, QStringLiteral("Übersichten für Fächer"), optionen, parent)
{
    elementListe(Element::FachArt, {});
    auto* zeile = new QHBoxLayout;
    zeile->addWidget(new QLabel(QStringLiteral("Sortierung:")));
    auto* ordnung = praeferenzbindung::wahl(
        nullptr, praef::faUebDruckSort,
        {QStringLiteral("nach Lehrern"), QStringLiteral("nach Klassen"), QStringLiteral("nach Zeit")});
    ordnung->setObjectName(praef::faUebDruckSort.schluessel());
    zeile->addWidget(ordnung, 1);
    eigenerBereich()->addLayout(zeile);
    optionsfelder(fachuebersichtstabelle(druckoptionen()));
    // koStattKl puts the coupling in the place of the class, so it conflicts with asking for
    // either one by itself; hence the three form one group.
    exklusiv(opt::mitKl, opt::mitKo, opt::koStattKl);
}

std::unique_ptr<Druck> Fachuebersichtsdialog::erstelleDruck()
{
    std::vector<Fach*> faecher;
    // elemente() hands out the base type. Entries that are not a Fach, null included, drop out
    // here, and the rest keep the order of the list.
    for (Element* e : elemente())
        if (auto* f = dynamic_cast<Fach*>(e))
            faecher.push_back(f);
    Fachuebersichtsoptionen o = druckoptionen().lies(fachuebersichtstabelle(druckoptionen()));
    // The table has no row for the order, so without this line the print would ignore the combo
    // box.
    o.ordnung = ordnung();
    return Fachuebersichtsdruck::erstelle(*schule(), std::move(faecher), o, grundlage(), textmass());
}
