#include "Kopplungsplandialog.h"

#include "Druckoptionen.h"
#include "Kopplungsplandruck.h"
#include "Records.h"

namespace opt = praef::druck;

namespace {

Kopplungsplanoptionen liesOptionen(int art, const Druckoptionen& d)
{
    Kopplungsplanoptionen o;
    o.mitKoBez = d.lies(opt::mitKoBez);
    o.mitInfo = d.lies(opt::mitKursInfo);
    o.mitTeam = art == 2 && d.lies(opt::mitTeam);
    o.allePlaene = d.lies(opt::allePlaene);
    o.abDatum = d.lies(opt::abDatum);
    d.liesZellUndKopf(o);
    return o;
}

} // namespace

Kopplungsplandialog::Kopplungsplandialog(Schule* schule, int art, Druckoptionen optionen, QWidget* parent)
    : Druckdialog(schule, art == 1 ? QStringLiteral("Kopplungspläne für Lehrer") : QStringLiteral("Kopplungspläne für Klassen"),
                  optionen, parent),
      art_(art)
{
    const Druckoptionen& d = druckoptionen();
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
    info(QStringLiteral(
        "Ein Kopplungsplan schreibt jede Stunde aus: eine Zeile je Klasse (im Klassenplan je Lehrer) "
        "mit Fach und Raum. Jede Stunde ist so hoch wie ihr vollstes Feld.\n\n"
        "„Kopplung nennen“ setzt das Kürzel der Kopplung darüber, „mit Kursinfo“ die Info des Kurses "
        "darunter; eine lange Info wird im Feld umbrochen. „mit allen Lehrern eines Teams“ nennt im "
        "Klassenplan jeden Lehrer eines Kurses mit mehreren Lehrern.\n\n"
        "Fett gedruckt werden auf Wunsch gekoppelte Kurse und Kurse mit mehreren Klassen oder Lehrern; "
        "im Klassenplan entscheidet der erste Kurs der Stunde nach der Reihenfolge der Lehrer. "
        "„mit Kursfarbe“ füllt die Stunden mit der Farbe ihres Kurses, „mit Sperrungen“ gesperrte "
        "freie Stunden grau.\n\n"
        "Ist „alle Kopplungspläne“ aus, werden nur die Pläne gedruckt, die sich seit dem gewählten Tag "
        "geändert haben. Passt ein Plan nicht auf eine Seite, geht er nach Tagen und Stunden auf "
        "weiteren Seiten weiter."));
}

std::unique_ptr<Druck> Kopplungsplandialog::erstelleDruck()
{
    QFont fett = Druckgrundlage::druckSchrift(*schule());
    fett.setBold(true);
    return Kopplungsplandruck::erstelle(art_, plaene(), bereich(), liesOptionen(art_, druckoptionen()), grundlage(),
                                        textmass(), Schriftmass(fett));
}
