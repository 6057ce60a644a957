#include "Kopplungsplandialog.h"

#include "Druckoptionen.h"
#include "Kopplungsplandruck.h"
#include "Records.h"

namespace opt = praef::druck;

Kopplungsplandialog::Kopplungsplandialog(Schule* schule, int art, QWidget* parent)
    : Druckdialog(schule, art == 1 ? QStringLiteral("Kopplungspläne für Lehrer") : QStringLiteral("Kopplungspläne für Klassen"),
                  parent),
      art_(art)
{
    const Druckoptionen d(Kopplungsplanoptionen::kurzname(art));
    elementListe(art, {});
    zeitbereich();
    option(QStringLiteral("Kopplung nennen"), d.schluessel(opt::mitKoBez));
    option(QStringLiteral("gekoppelte Kurse fett"), d.schluessel(opt::mitKoBold));
    option(QStringLiteral("Kurse mit mehreren Klassen oder Lehrern fett"), d.schluessel(opt::mitMehreren));
    option(QStringLiteral("mit Kursfarbe"), d.schluessel(opt::mitFarbe));
    option(QStringLiteral("mit Kursinfo"), d.schluessel(opt::mitKursInfo));
    if (art == 2)
        option(QStringLiteral("mit allen Lehrern eines Teams"), d.schluessel(opt::mitTeam));
    option(QStringLiteral("mit Sperrungen"), d.schluessel(opt::mitSperrungen));
    option(QStringLiteral("mit Datum"), d.schluessel(opt::mitDatum));
    option(QStringLiteral("mit Seitenzahl"), d.schluessel(opt::mitSeite));
    allePlaene(QStringLiteral("alle Kopplungspläne"), d.schluessel(opt::allePlaene), d.schluessel(opt::abDatum));
    bemerkung(d.schluessel(opt::bemerkung));
}

std::unique_ptr<Druck> Kopplungsplandialog::erstelleDruck()
{
    return Kopplungsplandruck::erstelle(art_, plaene(), bereich(), Kopplungsplanoptionen::lies(art_),
                                        grundlage());
}
