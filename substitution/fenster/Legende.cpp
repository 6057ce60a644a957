#include "Legende.h"

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

namespace {

QString zeichen(const char* farbe, const QString& symbol)
{
    return QStringLiteral("<span style=\"color:%1; font-weight:bold\">%2</span>").arg(QLatin1String(farbe), symbol);
}

QString zeile(const QString& symbol, const QString& text)
{
    return QStringLiteral("<tr><td align=\"center\">%1</td><td>%2</td></tr>").arg(symbol, text);
}

QString abschnitt(const QString& titel, const QStringList& zeilen)
{
    return QStringLiteral("<p><b>%1</b></p><table cellspacing=\"3\">%2</table>").arg(titel, zeilen.join(QString()));
}

} // namespace

namespace legende {

QString tagesfenster()
{
    const QString punkt = QStringLiteral("●");
    return abschnitt(QStringLiteral("Punkt in der Spalte „Std“"),
                     {zeile(zeichen("#0000ff", punkt), QStringLiteral("führt zu einer anderen Vertretung („zu“): der "
                                                                       "Vertreter gibt dafür eine eigene Stunde ab")),
                      zeile(zeichen("#ff0000", punkt), QStringLiteral("kommt von einer anderen Vertretung („von“): "
                                                                       "die Stunde entfällt, weil ihr Lehrer "
                                                                       "anderswo vertritt")),
                      zeile(zeichen("#00ff00", punkt), QStringLiteral("beides"))}) +
           abschnitt(QStringLiteral("Farben"),
                     {zeile(zeichen("#ff0000", QStringLiteral("Abc")), QStringLiteral("kurzfristig geändert (innerhalb "
                                                                                     "von 24 Stunden)")),
                      zeile(zeichen("#000000", QStringLiteral("Abc")), QStringLiteral("früher geändert")),
                      zeile(zeichen("#800080", QStringLiteral("Abc")), QStringLiteral("die Stunde fällt aus (frei)")),
                      zeile(zeichen("#0000ff", QStringLiteral("Abc")),
                            QStringLiteral("in „fehlt“ und „Ra fehlt“: der Lehrer bzw. der Raum fehlt")),
                      zeile(zeichen("#408080", QStringLiteral("Abc")),
                            QStringLiteral("ungültig: alle Klassen der Stunde fehlen"))}) +
           abschnitt(QStringLiteral("Spalte „Bem“"),
                     {zeile(QStringLiteral("➠"), QStringLiteral("mit Bemerkung für Lehrer oder Schüler")),
                      zeile(QStringLiteral("➟"), QStringLiteral("ohne Bemerkung"))}) +
           QStringLiteral("<p>Rechtsklick in eine Spalte zeigt alle fehlenden Lehrer, Klassen, Räume, die "
                          "gekoppelten Kurse oder die Bemerkungen.</p>");
}

QString wahlfenster()
{
    return abschnitt(QStringLiteral("Tagesstreifen der Kandidaten (Stunde 1 bis 16)"),
                     {zeile(zeichen("#00c000", QStringLiteral("■")), QStringLiteral("vertritt in dieser Stunde schon")),
                      zeile(zeichen("#ff0000", QStringLiteral("●")), QStringLiteral("eigene Stunde fällt aus")),
                      zeile(zeichen("#ff00ff", QStringLiteral("●")), QStringLiteral("Bereitschaft")),
                      zeile(QStringLiteral("–"), QStringLiteral("frei")),
                      zeile(zeichen("#808080", QStringLiteral("■")), QStringLiteral("gesperrt")),
                      zeile(QStringLiteral("●"), QStringLiteral("gekoppelte Stunde")),
                      zeile(QStringLiteral("○"), QStringLiteral("andere Stunde")),
                      zeile(zeichen("#ff0000", QStringLiteral("|")), QStringLiteral("die zu vertretende Stunde"))}) +
           abschnitt(QStringLiteral("Kürzel"),
                     {zeile(QStringLiteral("<u>Abc</u>"),
                            QStringLiteral("hat die Klasse in einer Randstunde, die hierher verlegt werden kann "
                                           "(Klick auf das Kürzel)"))}) +
           abschnitt(QStringLiteral("Tagesplan"),
                     {zeile(zeichen("#ff0000", QStringLiteral("Abc")), QStringLiteral("die zu vertretende Stunde")),
                      zeile(zeichen("#a0a0a0", QStringLiteral("■")), QStringLiteral("gesperrt"))}) +
           QStringLiteral("<p>Doppelklick auf einen Kandidaten trägt ihn als Vertretung ein.</p>");
}

QString fehlfenster()
{
    // The strip of an absence: per period a bar below (absent or not) and above it the mark of
    // the element's plan on that day, as the day strips of the distribution draw them.
    return abschnitt(QStringLiteral("Streifen in der Spalte „Stunden“ (Stunde 1 bis 16)"),
                     {zeile(zeichen("#ff0000", QStringLiteral("▬")), QStringLiteral("unten: fehlt in dieser Stunde")),
                      zeile(zeichen("#808080", QStringLiteral("▬")), QStringLiteral("unten: fehlt nicht")),
                      zeile(QStringLiteral("–"), QStringLiteral("darüber: frei im Plan des Tages")),
                      zeile(zeichen("#808080", QStringLiteral("■")), QStringLiteral("gesperrt")),
                      zeile(QStringLiteral("○"), QStringLiteral("Stunde eines Kurses")),
                      zeile(QStringLiteral("●"), QStringLiteral("Stunde eines gekoppelten Kurses")),
                      zeile(zeichen("#800000", QStringLiteral("□")), QStringLiteral("fixierte Stunde")),
                      zeile(zeichen("#800000", QStringLiteral("■")), QStringLiteral("fixierte Stunde eines gekoppelten "
                                                                                     "Kurses")),
                      zeile(QStringLiteral("<span style=\"background:#ffe080\">&nbsp;&nbsp;&nbsp;</span>"),
                            QStringLiteral("mit Kursfarben: der Hintergrund in der Farbe des Kurses der Stunde"))}) +
           abschnitt(QStringLiteral("Fehlstunden in der Spalte „Stunden“"),
                     {zeile(QStringLiteral("Ziehen"), QStringLiteral("setzt die überstrichenen Stunden; beginnt der "
                                                                      "Zug auf einer fehlenden Stunde, werden sie "
                                                                      "gelöscht")),
                      zeile(QStringLiteral("Umschalt-Klick"), QStringLiteral("löscht alle Stunden")),
                      zeile(QStringLiteral("Strg-Klick"), QStringLiteral("setzt alle Stunden")),
                      zeile(QStringLiteral("Alt-Klick"), QStringLiteral("wählt die Stunden einzeln"))}) +
           QStringLiteral("<p>Ein Klick in „fehlt bis“ wählt den letzten Fehltag.</p>"
                          "<p>Neue Fehlzeiten erhalten die Stunden des Streifens oben; ziehen Sie darüber oder "
                          "wählen Sie die erste und die letzte Stunde.</p>");
}

QWidget* zeige(QWidget* knopf, const QString& titel, const QString& text)
{
    auto* fenster = new QFrame(knopf, Qt::Popup);
    fenster->setAttribute(Qt::WA_DeleteOnClose);
    fenster->setWindowTitle(titel);
    fenster->setFrameShape(QFrame::StyledPanel);
    auto* inhalt = new QLabel(text, fenster);
    inhalt->setTextFormat(Qt::RichText);
    inhalt->setWordWrap(true);
    inhalt->setFixedWidth(420);
    auto* layout = new QVBoxLayout(fenster);
    layout->addWidget(inhalt);
    fenster->adjustSize();
    fenster->move(knopf->mapToGlobal(QPoint(0, knopf->height())));
    fenster->show();
    return fenster;
}

} // namespace legende
