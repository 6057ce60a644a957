/*
 * Prints the grid overview of teachers, classes or rooms for a chosen part of the week. The kind
 * decides the title, the elements and which options are offered. The constructor and
 * erstelleDruck() build the same table from art_, so the values read belong to the boxes shown.
 * Any kind other than 1 and 2 is handled as rooms in title and table.
 */
#include "Uebersichtsdialog.h"

#include "Druckoptionen.h"
#include "Records.h"
#include "Uebersichtsdruck.h"

#include <algorithm>
#include <iterator>

namespace opt = praef::druck;

namespace {

QString uebersichtsTitel(int art)
{
    return art == 1 ? QStringLiteral("Übersichten für Lehrer") : art == 2 ? QStringLiteral("Übersichten für Klassen")
                                                                          : QStringLiteral("Übersichten für Räume");
}

// The four fields of a cell in their order: a class's overview names the teacher where the others
// name the class, a room's has no room.
Optionstabelle<Uebersichtsoptionen> uebersichtstabelle(const Druckoptionen& d, int art)
{
    using O = Uebersichtsoptionen;
    using Zeile = Option<O>;
    const Zeile lehrer{d.schluessel(opt::mitLe), &O::mitLe, QStringLiteral("Lehrer")};
    const Zeile klasse{d.schluessel(opt::mitKl), &O::mitKl, QStringLiteral("Klasse")};
    const Zeile fach{d.schluessel(opt::mitFa), &O::mitFa, QStringLiteral("Fach")};
    const Zeile raum{d.schluessel(opt::mitRa), &O::mitRa, QStringLiteral("Raum")};
    const Zeile kopplung{d.schluessel(opt::mitKo), &O::mitKo, QStringLiteral("Kopplung")};
    Optionstabelle<O> t = art == 2   ? std::vector<Zeile>{lehrer, fach, raum, kopplung}
                             : art == 1 ? std::vector<Zeile>{klasse, fach, raum, kopplung}
                                        : std::vector<Zeile>{lehrer, klasse, fach, kopplung};
    // Both variants fill the same member koStatt but have separate preferences, so the choice made
    // for classes does not carry over to teachers and rooms.
    t.push_back(art == 2 ? Zeile{d.schluessel(opt::koStattLe), &O::koStatt, QStringLiteral("Kopplung statt Lehrer")}
                         : Zeile{d.schluessel(opt::koStattKl), &O::koStatt, QStringLiteral("Kopplung statt Klasse")});
    t.push_back({d.schluessel(opt::untereinander), &O::untereinander, QStringLiteral("Angaben untereinander")});
    // The shared options come last. For rooms the boxes read teacher, class, subject, coupling,
    // coupling instead of class, details one below the other, then the shared ones.
    std::ranges::copy(zellUndKopfOptionen<O>(d), std::back_inserter(t));
    return t;
}

} // namespace

Uebersichtsdialog::Uebersichtsdialog(Schule* schule, int art, Druckoptionen optionen, QWidget* parent)
    : Druckdialog(schule, uebersichtsTitel(art), optionen, parent), art_(art)
{
    elementListe(art, {});
    zeitbereich();
    optionsfelder(uebersichtstabelle(druckoptionen(), art));
    // Must name the same preferences as the table: for classes the teacher, the coupling and the
    // coupling instead of the teacher, otherwise the same three with the class. A room's overview
    // has a teacher box too, but it stays out of the group.
    exklusiv(art == 2 ? opt::mitLe : opt::mitKl, opt::mitKo, art == 2 ? opt::koStattLe : opt::koStattKl);
}

std::unique_ptr<Druck> Uebersichtsdialog::erstelleDruck()
{
    return Uebersichtsdruck::erstelle(art_, plaene(), bereich(), druckoptionen().lies(uebersichtstabelle(druckoptionen(), art_)), grundlage());
}
