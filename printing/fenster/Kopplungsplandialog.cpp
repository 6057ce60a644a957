/*
 * Prints the coupling plans of chosen teachers or classes for a chosen part of the week. The
 * option table depends on the kind: it starts from the boxes shared with other plans and places
 * the coupling's own among them. The constructor and erstelleDruck() must build it with the same
 * kind, so that each box shown is also read. The print receives text measures for both the regular
 * and the bold font.
 */
#include "Kopplungsplandialog.h"

#include "Druckoptionen.h"
#include "Kopplungsplandruck.h"
#include "Records.h"

#include <algorithm>
#include <iterator>

namespace opt = praef::druck;

namespace {

// The timetables' shared boxes with the coupling's own among them: its name first, the course info
// (and in a class's plan the team) after the colour, the all-plans box last.
Optionstabelle<Kopplungsplanoptionen> kopplungsplantabelle(const Druckoptionen& d, int art)
{
    using O = Kopplungsplanoptionen;
    Optionstabelle<O> t = zellUndKopfOptionen<O>(d);
    Optionstabelle<O> eigene{{d.schluessel(opt::mitKursInfo), &O::mitInfo, QStringLiteral("mit Kursinfo")}};
    if (art == 2)
        eigene.push_back({d.schluessel(opt::mitTeam), &O::mitTeam, QStringLiteral("mit allen Lehrern eines Teams")});
    const Praeferenz* farbe = &d.schluessel(opt::mitFarbe);
    // The colour row is recognised by the address of its preference, not by label or value, so the
    // table and schluessel() must refer to the same object.
    const auto nachFarbe = std::ranges::find(t, farbe, [](const Option<O>& o) { return &o.praeferenz(); });
    // Relies on the shared table having a colour row, since std::next must not step past the end.
    // With shared rows X, colour, Y, a class's table ends up as coupling name, X, colour, course
    // info, team, Y, all plans.
    t.insert(std::next(nachFarbe), eigene.begin(), eigene.end());
    // Comes after the insertion behind the colour, because inserting into the table can invalidate
    // nachFarbe.
    t.insert(t.begin(), {d.schluessel(opt::mitKoBez), &O::mitKoBez, QStringLiteral("Kopplung nennen")});
    t.push_back({d.schluessel(opt::allePlaene), &O::allePlaene, QStringLiteral("alle Kopplungspläne")});
    return t;
}

} // namespace

// The kind is kept as given, so callers must pass 1 or 2: the title treats everything but 1 as
// classes, while the table adds the team box for exactly 2.
Kopplungsplandialog::Kopplungsplandialog(Schule* schule, int art, Druckoptionen optionen, QWidget* parent)
    : Druckdialog(schule, art == 1 ? QStringLiteral("Kopplungspläne für Lehrer") : QStringLiteral("Kopplungspläne für Klassen"),
                  optionen, parent),
      art_(art)
{
    elementListe(art, {});
    zeitbereich();
    optionsfelder(kopplungsplantabelle(druckoptionen(), art));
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
    // Bold text has widths of its own, so it is measured with a bold copy of the school's print
    // font.
    QFont fett = Druckgrundlage::druckSchrift(*schule());
    fett.setBold(true);
    return Kopplungsplandruck::erstelle(art_, plaene(), bereich(), druckoptionen().lies(kopplungsplantabelle(druckoptionen(), art_)), grundlage(),
                                        textmass(), Schriftmass(fett));
}
