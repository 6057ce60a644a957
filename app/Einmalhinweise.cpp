/*
 * Walks an ascending list of notices against one stored number and shows those above it. The walk
 * takes a callback that shows a notice and says whether it was ticked away, so deciding what is
 * due stays apart from the message box, which the overload for a window supplies. The stored
 * number is the only state that outlasts a call; it is read again before each notice and raised by
 * a tick. The list has to stay sorted by number, because a tick also silences the lower notices
 * from then on.
 */
#include "Einmalhinweise.h"

#include "Einstellungen.h"

#include <QCheckBox>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTextDocument>

namespace {
const QString immerWieder = QStringLiteral("Diese Meldung kann bei jedem Programmstart wieder angezeigt werden.");
} // namespace

// Qt builds this path from the organization and application names, so both have to be set before
// the first call. The result is empty if no location can be determined.
QString Einmalhinweise::stilvorlagenOrdner()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

// Builds the list anew at each call, because notice 3 contains a folder that is known only at run
// time. A further notice belongs at the end with a higher number: a user whose stored number is 10
// would see only notices from 11 on.
std::vector<Einmalhinweis> Einmalhinweise::alle()
{
    return {
        {2,
         QStringLiteral("Neues Konzept: Bereitschaften für Vertretungsstunden"),
         {QStringLiteral("Im Update 1.0.179 werden Bereitschaften eingeführt."),
          QStringLiteral("In den Einstellungen für Vertretungen können Sie Fächer auswählen, die Bereitschaftsfächer "
                         "sein sollen."),
          QStringLiteral("Wenn ein Lehrer eine Bereitschaftsstunde hat, hat er im Plan Unterricht in einem "
                         "Bereitschaftsfach ohne Klasse und ohne Raum."),
          QStringLiteral("Bei der Auswahl der Vertretungslehrer, erkennt man Bereitschaftstunden an violetten "
                         "gefüllten Kreisen."),
          QStringLiteral("Falls ein Lehrer in einer solchen Stunde vertritt, wird keine zusätzliche Stattvertretung "
                         "erzeugt."),
          QStringLiteral("Die Vertretungsstunde wird angerechnet."), immerWieder}},
        {3,
         QStringLiteral("Der HTML-Export für Stundenpläne und Vertretungspläne wurde überarbeitet."),
         {QStringLiteral("Die Formatierung erfolgt jetzt mit <DIV>-Tags."),
          QStringLiteral("Sie können die Formatierung ändern, indem Sie die Datei kavelo.css verändern."),
          QStringLiteral("In dieser Datei finden Sie Kommentare, die Hinweise geben."),
          QStringLiteral("Sie finden die Datei kavelo.css im Ordner „%1“.").arg(stilvorlagenOrdner()),
          QStringLiteral("Sie können die Datei kavelo.css mit einem Texteditor oder einem CSS-Editor verändern und "
                         "anpassen."),
          immerWieder}},
        {4,
         QStringLiteral("Neues Konzept: gemeinsame Termine für eine Gruppe von Lehrern"),
         {QStringLiteral("Dabei wird der gewünschte Zeitraum angegeben."),
          QStringLiteral("Außerdem können Sie wählen, ob Bereitschaften und Sperrungen wie Freistunden behandelt "
                         "werden sollen."),
          QStringLiteral("Fehlzeiten und Vertretungen werden berücksichtigt."),
          QStringLiteral("Sie finden dieses neue Feature unter Vertretung - Gemeinsame Termine."),
          QStringLiteral("Falls der gewählte Zeitraum größer als 100 Tage ist, werden nur die ersten 100 Tage "
                         "berücksichtigt."),
          immerWieder}},
        {5,
         QStringLiteral("Neues Konzept: Aufsichtslehrer für Klausuraufsichten"),
         {QStringLiteral("Aufsichtslehrer für Klausuraufsichten sind Pseudolehrer, die zu Klausurzeiten fehlen."),
          QStringLiteral("So können Klausuraufsichten wie Vertretungen behandelt werden."),
          QStringLiteral("Aufsichtslehrer werden in der Liste der fehlenden Lehrer nicht mit angezeigt."),
          QStringLiteral("Aufsichtslehrer werden in den Einstellungen für Vertretungen eingetragen."),
          QStringLiteral("Bei der Eingabe der fehlenden Lehrer werden Aufsichtslehrer in violett angezeigt."),
          immerWieder}},
        {6,
         QStringLiteral("Neues Konzept: Standardfächer für Lehrer"),
         {QStringLiteral("Standardfächer sind Fächer, die jedem Lehrer automatisch zugeordnet werden."),
          QStringLiteral("So kann zB. jeder Lehrer das Fach 'Aufsicht' erhalten."),
          QStringLiteral("Standardfächer werden in den Einstellungen für Grunddaten eingetragen."),
          QStringLiteral("Dort können auch Standardfächer für alle Lehrer kopiert werden."), immerWieder}},
        {7,
         QStringLiteral("Neues Konzept: Email für Vertretungslehrer"),
         {QStringLiteral("In den Grunddaten der Lehrer kann die Email-Adresse ergänzt werden."),
          QStringLiteral("Wenn dieser Lehrer eine Stunde vertreten soll,"),
          QStringLiteral("kann man ihn jetzt per Email automatisch informieren."),
          QStringLiteral("Dazu ist im Druckdialog zum Vertretungsplan ein Knopf 'Email senden' ergänzt worden."),
          QStringLiteral("Dort kann auch der Text der Email angepasst werden.")}},
        {8,
         QStringLiteral("Neues Konzept: Alle beteiligten Pläne gleichzeitig anzeigen"),
         {QStringLiteral("In den Plänen der Lehrer und Klassen gibt es einen"),
          QStringLiteral("neuen Knopf. Wenn dieser Knopf gedrückt wird,"),
          QStringLiteral("werden zu einem Lehrerplan alle beteilgten Klassenpläne"),
          QStringLiteral("und zu einem Klassenplan alle beteiligten Lehrerpläne"),
          QStringLiteral("angezeigt. Bei Raumplänen gibt es diesen Knopf nicht.")}},
        {9,
         QStringLiteral("Neues Konzept: Mehrere Fenster (Grunddaten, Deputate, Pläne) gleichzeitig anzeigen"),
         {QStringLiteral("Wenn Sie im Menü (z.B. Deputate-Lehrer) die Strg-Taste"),
          QStringLiteral("drücken, können Sie gleichzeitig mehrere Fenster öffnen."),
          QStringLiteral("So können Sie z.B. mehrere Klassenpläne gleichzeitig"),
          QStringLiteral("öffnen. Die Fenster werden auf dem Bildschirm"),
          QStringLiteral("nebeneinander und untereinander angeordnet.")}},
        {10,
         QStringLiteral("Neues Konzept: Zu einer Stunde im Plan die beteiligten anderen Pläne anzeigen"),
         {QStringLiteral("Wenn Sie im Planfenster im Schiebemodus sind und mit"),
          QStringLiteral("der rechten Maustaste auf eine Stunde klicken,"),
          QStringLiteral("erscheint ein Menü mit den beteiligten Lehrern, Klassen"),
          QStringLiteral("und Raum zu dieser Stunde. Wenn Sie eine Zeile dieses"),
          QStringLiteral("Menus wählen, wird der entsprechende Plan angezeigt.")}},
    };
}

// With 4 stored, notices 2 to 4 are skipped and 5 is shown. If 5 is left unticked and 7 is ticked,
// the stored number jumps from 4 to 7, so 5 and 6 do not come back at the next call either.
void Einmalhinweise::zeigeFaellige(const std::function<bool(const Einmalhinweis&)>& zeige)
{
    Einstellungen& e = Einstellungen::instanz();
    // Lifts a lower value to 1, just below the first number in the list, and stores it even if no
    // notice is then ticked.
    if (e.lies(praef::meldung) < 1)
        e.setze(praef::meldung, 1);
    // The order of the two conditions matters: `zeige` opens a box, so it may run only after the
    // notice has proved due. Since a tick stores the number of the current notice and the list
    // ascends, the stored number can only grow here.
    for (const Einmalhinweis& hinweis : alle())
        if (e.lies(praef::meldung) < hinweis.nr && zeige(hinweis))
            e.setze(praef::meldung, hinweis.nr);
}

// The informative text has no text format of its own: it goes in as rich text that shows the
// lines exactly.
QString Einmalhinweise::informativerText(const Einmalhinweis& hinweis)
{
    // Escapes the markup characters, so that "<DIV>" becomes "&lt;DIV&gt;" and appears as typed,
    // while each single newline becomes a line break. The mode WhiteSpaceNormal keeps ordinary
    // spaces, so long lines can still wrap; the default mode would make them non-breaking.
    return Qt::convertFromPlainText(hinweis.zeilen.join(QLatin1Char('\n')), Qt::WhiteSpaceNormal);
}

void Einmalhinweise::zeigeFaellige(QWidget* hauptFenster)
{
    // The boxes run one after the other inside this call, so the captured window pointer is needed
    // no longer than the call lasts.
    zeigeFaellige([hauptFenster](const Einmalhinweis& hinweis) {
        QMessageBox box(QMessageBox::Information, hinweis.titel, hinweis.titel, QMessageBox::NoButton, hauptFenster);
        // Blocks the program's other windows too, not just the parent, until the notice is
        // answered.
        box.setWindowModality(Qt::ApplicationModal);
        // The notices name HTML tags, which rich text would swallow.
        box.setTextFormat(Qt::PlainText);
        box.setInformativeText(informativerText(hinweis));
        box.addButton(QStringLiteral("Ok"), QMessageBox::AcceptRole);
        // The box owns the check box and lives on the stack, so the tick has to be read before the
        // lambda returns.
        auto* nichtMehr = new QCheckBox(QStringLiteral("Diese Meldung nicht mehr anzeigen"), &box);
        box.setCheckBox(nichtMehr);
        // The result is not used: a tick counts however the box was closed, and without a tick the
        // notice stays due.
        box.exec();
        return nichtMehr->isChecked();
    });
}
