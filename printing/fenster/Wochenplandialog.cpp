#include "Wochenplandialog.h"

#include "Druckoptionen.h"
#include "Records.h"
#include "Wochenplandruck.h"

namespace opt = praef::druck;

namespace {

QString druckTitel(int art)
{
    return art == 1 ? QStringLiteral("Lehrerpläne") : art == 2 ? QStringLiteral("Klassenpläne") : QStringLiteral("Raumpläne");
}

Wochenplanoptionen liesOptionen(int art, const Druckoptionen& d)
{
    Wochenplanoptionen o;
    o.mitPartner = d.lies(art == 2 ? opt::mitLe : opt::mitKl);
    o.mitZweitem = d.lies(art == 5 ? opt::mitLe : opt::mitRa);
    o.mitFa = d.lies(opt::mitFa);
    o.mitKo = d.lies(opt::mitKo);
    o.koStatt = d.lies(art == 2 ? opt::koStattLe : opt::koStattKl);
    o.nebeneinander = d.lies(opt::nebeneinander);
    o.eineSeite = d.lies(opt::eineSeite);
    o.allePlaene = d.lies(opt::allePlaene);
    o.abDatum = d.lies(opt::abDatum);
    d.liesZellUndKopf(o);
    return o;
}

} // namespace

Wochenplandialog::Wochenplandialog(Schule* schule, int art, Element* start, Druckoptionen optionen, QWidget* parent)
    : Druckdialog(schule, druckTitel(art), optionen, parent), art_(art)
{
    const Druckoptionen& d = druckoptionen();
    elementListe(art, start ? std::vector<Element*>{start} : std::vector<Element*>{});
    zeitbereich();
    const auto erstes = d.schluessel(art == 2 ? opt::mitLe : opt::mitKl);
    const auto koStatt = d.schluessel(art == 2 ? opt::koStattLe : opt::koStattKl);
    if (art == 5)
        option(QStringLiteral("Lehrer"), d.schluessel(opt::mitLe));
    option(art == 2 ? QStringLiteral("Lehrer") : QStringLiteral("Klasse"), erstes);
    option(QStringLiteral("Fach"), d.schluessel(opt::mitFa));
    if (art != 5)
        option(QStringLiteral("Raum"), d.schluessel(opt::mitRa));
    option(QStringLiteral("Kopplung"), d.schluessel(opt::mitKo));
    option(art == 2 ? QStringLiteral("Kopplung statt Lehrer") : QStringLiteral("Kopplung statt Klasse"), koStatt);
    exklusiv(erstes, d.schluessel(opt::mitKo), koStatt);
    option(QStringLiteral("Angaben nebeneinander"), d.schluessel(opt::nebeneinander));
    option(QStringLiteral("jeder Plan auf eigener Seite"), d.schluessel(opt::eineSeite));
    zellUndKopfOptionen(d);
    allePlaene(QStringLiteral("alle ") + druckTitel(art), d.schluessel(opt::allePlaene), d.schluessel(opt::abDatum));
    bemerkung(d.schluessel(opt::bemerkung));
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
    return Wochenplandruck::erstelle(art_, plaene(), bereich(), liesOptionen(art_, druckoptionen()), grundlage());
}
