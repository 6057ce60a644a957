#include "Weitereeinstellungen.h"

#include "Regelwerte.h"
#include "Rueckmeldung.h"
#include "Stundengrenze.h"

QString Weitereeinstellung::name() const
{
    return std::visit([](const Praeferenz* p) { return p->schluessel(); }, schluessel);
}

namespace weitereeinstellungen {

namespace {

const QString plaene = QStringLiteral("Pläne und Übersichten");
const QString vertretung = QStringLiteral("Vertretungen");
const QString listen = QStringLiteral("Listen und Menüs");
const QString dokument = QStringLiteral("Sichern und Rückmeldung");

// An empty address is none; the feedback command says so when it is used.
QString adressFehler(const QString& adresse)
{
    if (adresse.isEmpty() || Rueckmeldung::istGueltigeAdresse(adresse))
        return {};
    return QStringLiteral("„%1“ ist keine gültige E-Mail-Adresse. Die Adresse für Rückmeldungen bleibt, "
                          "wie sie war.")
        .arg(adresse);
}

// Lowering the periods shown hides the lessons placed after them without moving them.
QString verdeckteStunden(const Schule& schule, int stunden)
{
    return stundengrenze::text(stundengrenze::dahinter(schule, stunden), stunden);
}

} // namespace

const std::vector<Weitereeinstellung>& alle()
{
    using namespace praef;
    static const std::vector<Weitereeinstellung> zeilen = {
        {plaene, Regelwerte::text(planStdProTag), &planStdProTag, {}, {}, verdeckteStunden},
        {plaene, QStringLiteral("Werkzeugleisten:"), &werkzeugDarstellung,
         {QStringLiteral("mit Text"), QStringLiteral("mit Symbolen")}},
        {plaene, QStringLiteral("Manuelles Rechnen:"), &planManuellArt,
         {QStringLiteral("Bereiche nebeneinander"), QStringLiteral("Bereiche untereinander"),
          QStringLiteral("vier Bereiche")}},
        {plaene, QStringLiteral("Raum in den Planzellen"), &raumAnzeigen},
        {plaene, QStringLiteral("Zeilen einer Planzelle untereinander"), &planUntereinander},
        {plaene, QStringLiteral("Gekoppelte Kurse fett"), &gekoppelteKurseFett},
        {plaene, QStringLiteral("Kurse mit mehreren Lehrern oder Klassen fett"), &kurseMitMehrerenFett},
        {plaene, QStringLiteral("Stundenverteilung in Kursfarben"), &vtKursfarbe},
        {vertretung, Regelwerte::text(vBemAuto), &vBemAuto},
        {vertretung, Regelwerte::text(vFreiEintrag), &vFreiEintrag},
        {vertretung, Regelwerte::text(vKeinTeam), &vKeinTeam},
        {vertretung, Regelwerte::text(bereitschaftAnrechnen), &bereitschaftAnrechnen},
        {vertretung, QStringLiteral("Nur kurzfristig geänderte Vertretungen mailen"), &eMailAdHoc},
        {vertretung, QStringLiteral("Nur ein Fehlzeitenfenster je Art"), &vEinFehlFenster},
        {vertretung, QStringLiteral("Nur ein Fenster zur Vertreterwahl"), &vEinWahlFenster},
        {vertretung, QStringLiteral("Vertretungen in Kursfarben"), &vertrKursfarbe},
        {vertretung, QStringLiteral("Fehlzeiten in Kursfarben"), &fehlKursfarbe},
        {vertretung, QStringLiteral("Vertreterwahl in Kursfarben"), &vwKursfarbe},
        {listen, Regelwerte::text(depNullAnzeige), &depNullAnzeige,
         {QStringLiteral("alle"), QStringLiteral("ohne die mit Wert 0"), QStringLiteral("nur die mit Wert über 0")}},
        {listen, Regelwerte::text(kursMenueKurz), &kursMenueKurz},
        {listen, QStringLiteral("Kürzelwahl ohne Verplanungsanzeige"), &kueMenuevpStd},
        {listen, QStringLiteral("Automatisches Rechnen nur mit gekoppelten Kursen"), &autoNurGekoppelteKurse},
        {dokument, QStringLiteral("Automatisches Sichern anzeigen"), &speichernZeigen},
        {dokument, QStringLiteral("Rückmeldungen an:"), &feedbackName},
        {dokument, QStringLiteral("E-Mail-Adresse:"), &feedbackAdresse, {}, adressFehler},
    };
    return zeilen;
}

} // namespace weitereeinstellungen
