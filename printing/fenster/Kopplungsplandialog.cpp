#include "Kopplungsplandialog.h"

#include "Druckoptionen.h"
#include "Kopplungsplandruck.h"
#include "Records.h"

Kopplungsplandialog::Kopplungsplandialog(Schule* schule, int art, QWidget* parent)
    : Druckdialog(schule, art == 1 ? QStringLiteral("Kopplungspläne für Lehrer") : QStringLiteral("Kopplungspläne für Klassen"),
                  parent),
      art_(art)
{
    const Druckoptionen d(Kopplungsplanoptionen::kurzname(art));
    auto k = [&d](const char* name) { return d.schluessel(QLatin1String(name)); };
    elementListe(art, {});
    zeitbereich();
    option(QStringLiteral("Kopplung nennen"), k("MitKoBez"));
    option(QStringLiteral("gekoppelte Kurse fett"), k("MitKoBold"));
    option(QStringLiteral("Kurse mit mehreren Klassen oder Lehrern fett"), k("MitMehreren"));
    option(QStringLiteral("mit Kursfarbe"), k("MitFarbe"));
    option(QStringLiteral("mit Kursinfo"), k("MitKursInfo"));
    if (art == 2)
        option(QStringLiteral("mit allen Lehrern eines Teams"), k("MitTeam"));
    option(QStringLiteral("mit Sperrungen"), k("MitSperrungen"));
    option(QStringLiteral("mit Datum"), k("MitDatum"));
    option(QStringLiteral("mit Seitenzahl"), k("MitSeite"));
    allePlaene(QStringLiteral("alle Kopplungspläne"), k("AllePlaene"), k("AbDatum"));
    bemerkung(k("Bemerkung"));
}

std::unique_ptr<Druck> Kopplungsplandialog::erstelleDruck()
{
    return Kopplungsplandruck::erstelle(art_, plaene(), bereich(), Kopplungsplanoptionen::lies(art_),
                                        grundlage());
}
