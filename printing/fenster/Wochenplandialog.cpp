/*
 * Sets up the printing of weekly plans for teachers, classes or rooms. One table ties each
 * preference to a field of the print options and a caption; the constructor builds the check boxes
 * from it, and erstelleDruck reads the options through the same table. What differs between the
 * kinds of plan is settled in that table, so boxes and print stay in step.
 */
#include "Wochenplandialog.h"

#include "Druckoptionen.h"
#include "Records.h"
#include "Wochenplandruck.h"

#include <algorithm>
#include <iterator>

namespace opt = praef::druck;

namespace {

QString plaeneTitel(int art)
{
    // Kind 1 is teachers, 2 classes; any other number counts as rooms.
    return art == 1 ? QStringLiteral("Lehrerpläne") : art == 2 ? QStringLiteral("Klassenpläne") : QStringLiteral("Raumpläne");
}

// A class's plan names the teacher where the others name the class, and a room's plan has no room
// but the teacher as its second field, first among its boxes.
Optionstabelle<Wochenplanoptionen> plantabelle(const Druckoptionen& d, int art)
{
    using O = Wochenplanoptionen;
    using Zeile = Option<O>;
    const bool klasse = art == 2;
    // The partner field has one place in the options but two preferences: mitLe for a class's
    // plan, mitKl for the others.
    Optionstabelle<O> t{klasse ? Zeile{d.schluessel(opt::mitLe), &O::mitPartner, QStringLiteral("Lehrer")}
                                    : Zeile{d.schluessel(opt::mitKl), &O::mitPartner, QStringLiteral("Klasse")},
                             {d.schluessel(opt::mitFa), &O::mitFa, QStringLiteral("Fach")}};
    // The first three boxes come out as Klasse, Fach, Raum for a teacher, Lehrer, Fach, Raum for a
    // class and Lehrer, Klasse, Fach for a room. On a room's plan mitLe fills mitZweitem, while on
    // a class's plan the same preference fills mitPartner.
    if (art == 5)
        t.insert(t.begin(), {d.schluessel(opt::mitLe), &O::mitZweitem, QStringLiteral("Lehrer")});
    else
        t.push_back({d.schluessel(opt::mitRa), &O::mitZweitem, QStringLiteral("Raum")});
    t.push_back({d.schluessel(opt::mitKo), &O::mitKo, QStringLiteral("Kopplung")});
    // The replacement has to name the same partner as the first choice above: Lehrer for a class,
    // Klasse otherwise.
    t.push_back(klasse ? Zeile{d.schluessel(opt::koStattLe), &O::koStatt, QStringLiteral("Kopplung statt Lehrer")}
                       : Zeile{d.schluessel(opt::koStattKl), &O::koStatt, QStringLiteral("Kopplung statt Klasse")});
    t.push_back({d.schluessel(opt::nebeneinander), &O::nebeneinander, QStringLiteral("Angaben nebeneinander")});
    t.push_back({d.schluessel(opt::eineSeite), &O::eineSeite, QStringLiteral("jeder Plan auf eigener Seite")});
    std::ranges::copy(zellUndKopfOptionen<O>(d), std::back_inserter(t));
    t.push_back({d.schluessel(opt::allePlaene), &O::allePlaene, QStringLiteral("alle ") + plaeneTitel(art)});
    return t;
}

} // namespace

Wochenplandialog::Wochenplandialog(Schule* schule, int art, Element* start, Druckoptionen optionen, QWidget* parent)
    : Druckdialog(schule, plaeneTitel(art), optionen, parent), art_(art)
{
    // Without a starting element the list gets an empty selection, not a list holding a null
    // pointer.
    elementListe(art, start ? std::vector<Element*>{start} : std::vector<Element*>{});
    zeitbereich();
    optionsfelder(plantabelle(druckoptionen(), art));
    // These three keys must be the ones plantabelle picks for this kind, or the rule would tie
    // together preferences that have no box here. A class uses mitLe and koStattLe, teachers and
    // rooms mitKl and koStattKl.
    exklusiv(art == 2 ? opt::mitLe : opt::mitKl, opt::mitKo, art == 2 ? opt::koStattLe : opt::koStattKl);
    info(QStringLiteral(
        "Die Kästchen Lehrer, Klasse, Fach, Raum und Kopplung legen fest, was in jeder Stunde steht. "
        "„Kopplung statt …“ nennt bei gekoppelten Kursen die Kopplung an dieser Stelle; es schaltet "
        "„Kopplung“ aus und die Angabe, an deren Stelle es steht, ein.\n\n"
        "„Angaben nebeneinander“ schreibt die Angaben einer Stunde in eine Zeile statt untereinander. "
        "„jeder Plan auf eigener Seite“ beginnt jeden Plan auf einer neuen Seite.\n\n"
        "Fett gedruckt werden auf Wunsch gekoppelte Kurse und Kurse mit mehreren Klassen oder Lehrern. "
        "„mit Kursfarbe“ füllt die Stunden mit der Farbe ihres Kurses, „mit Sperrungen“ gesperrte freie "
        "Stunden grau. Datum, Seitenzahl und Bemerkung stehen im Kopf jeder Seite.\n\n"
        "Ist „alle …“ aus, werden nur die Pläne gedruckt, die sich seit dem gewählten Tag geändert "
        "haben; die übrigen sind in der Liste grau. Tage und Stunden begrenzen den gedruckten Teil "
        "der Woche."));
}

std::unique_ptr<Druck> Wochenplandialog::erstelleDruck()
{
    // The table is built again with the same kind, so the options are read from the very
    // preferences the boxes write.
    return Wochenplandruck::erstelle(art_, plaene(), bereich(), druckoptionen().lies(plantabelle(druckoptionen(), art_)), grundlage());
}
