/*
 * Declares which options the "Weitere" pane shows, in which groups and order, as one table that is
 * built on first use. zeilen() turns a group into rows and alle() strings the groups together,
 * both handing out pointers and no copies. hinweis() tells which row has a note depending on the
 * school. A new option is added to the table and needs no further code here unless it has such a
 * note.
 */
#include "Weitereeinstellungen.h"

#include "Regelwerte.h"
#include "Rueckmeldung.h"
#include "Stundengrenze.h"

#include <algorithm>
#include <iterator>

namespace weitereeinstellungen {

namespace {

// An empty address is none; the feedback command says so when it is used.
QString adressFehler(const QString& adresse)
{
    // An empty result means that the address is accepted; any other text is the reason shown to
    // the user.
    if (adresse.isEmpty() || Rueckmeldung::istGueltigeAdresse(adresse))
        return {};
    return QStringLiteral("„%1“ ist keine gültige E-Mail-Adresse. Die Adresse für Rückmeldungen bleibt, "
                          "wie sie war.")
        .arg(adresse);
}

// Lowering the periods shown hides the lessons placed after them without moving them.
QString verdeckteStunden(const Schule& schule, int stunden)
{
    // Takes the number of periods from the preference and not from the school, which supplies the
    // lessons to compare with it.
    return stundengrenze::text(stundengrenze::dahinter(schule, stunden), stunden);
}

} // namespace

const std::vector<Gruppe>& gruppen()
{
    using namespace praef;
    // The table is static because the pane keeps references to its rows in observers and pointers
    // to them are passed around. A list of texts after an option's label names its choices in the
    // order of their stored numbers.
    static const std::vector<Gruppe> liste = {
        {QStringLiteral("Pläne und Übersichten"),
         {&planStdProTag},
         {{werkzeugDarstellung, QStringLiteral("Werkzeugleisten:"),
           {QStringLiteral("mit Text"), QStringLiteral("mit Symbolen")}},
          {planManuellArt, QStringLiteral("Manuelles Rechnen:"),
           {QStringLiteral("Bereiche nebeneinander"), QStringLiteral("Bereiche untereinander"),
            QStringLiteral("vier Bereiche")}},
          {raumAnzeigen, QStringLiteral("Raum in den Planzellen")},
          {planUntereinander, QStringLiteral("Zeilen einer Planzelle untereinander")},
          {gekoppelteKurseFett, QStringLiteral("Gekoppelte Kurse fett")},
          {kurseMitMehrerenFett, QStringLiteral("Kurse mit mehreren Lehrern oder Klassen fett")},
          {vtKursfarbe, QStringLiteral("Stundenverteilung in Kursfarben")}}},
        {QStringLiteral("Vertretungen"),
         {&vBemAuto, &vFreiEintrag, &vKeinTeam, &bereitschaftAnrechnen},
         {{eMailAdHoc, QStringLiteral("Nur kurzfristig geänderte Vertretungen mailen")},
          {vEinFehlFenster, QStringLiteral("Nur ein Fehlzeitenfenster je Art")},
          {vEinWahlFenster, QStringLiteral("Nur ein Fenster zur Vertreterwahl")},
          {vertrKursfarbe, QStringLiteral("Vertretungen in Kursfarben")},
          {fehlKursfarbe, QStringLiteral("Fehlzeiten in Kursfarben")},
          {vwKursfarbe, QStringLiteral("Vertreterwahl in Kursfarben")}}},
        {QStringLiteral("Listen und Menüs"),
         {&depNullAnzeige, &kursMenueKurz},
         {{kueMenuevpStd, QStringLiteral("Kürzelwahl ohne Verplanungsanzeige")},
          {autoNurGekoppelteKurse, QStringLiteral("Automatisches Rechnen nur mit gekoppelten Kursen")}}},
        {QStringLiteral("Sichern und Rückmeldung"),
         {},
         {{speichernZeigen, QStringLiteral("Automatisches Sichern anzeigen")},
          {feedbackName, QStringLiteral("Rückmeldungen an:")},
          {feedbackAdresse, QStringLiteral("E-Mail-Adresse:"), {}, adressFehler}}},
    };
    return liste;
}

// The rules come first, then the group's own options: the first group gives one rule and seven of
// its own, eight rows in all. The own rows point into gruppe, so it has to live as long as the
// result is used; a temporary group would not do.
std::vector<const Option<>*> zeilen(const Gruppe& gruppe)
{
    std::vector<const Option<>*> liste;
    for (const Praeferenz* regel : gruppe.regeln)
        liste.push_back(optionen::zeile(Regelwerte::tabelle(), *regel));
    for (const Option<>& eigene : gruppe.eigene)
        liste.push_back(&eigene);
    return liste;
}

std::vector<const Option<>*> alle()
{
    std::vector<const Option<>*> liste;
    // The rows are gathered group by group in the order of the pane; the copied pointers stay
    // valid because the groups are static.
    for (const Gruppe& gruppe : gruppen())
        std::ranges::copy(zeilen(gruppe), std::back_inserter(liste));
    return liste;
}

Hinweis hinweis(const Option<>& zeile)
{
    // The preference is recognised by its address, so it must be the very object the table names.
    // All other rows get null, and callers test for that before they build or fill a note.
    return &zeile.praeferenz() == &praef::planStdProTag ? verdeckteStunden : nullptr;
}

} // namespace weitereeinstellungen
