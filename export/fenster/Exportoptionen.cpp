/*
 * Ties each export's options to their preferences through one table per options type. The same
 * table serves twice: `optionen::lies` fills a value from it, and its labels and row order shape
 * the controls that `exportregler::baue` creates. What no table covers is added after the reading,
 * such as the periods a day, or left to the caller.
 */
#include "Exportoptionen.h"

#include "Einstellungen.h"
#include "Exportpraeferenzen.h"
#include "Schule.h"
#include "Stilvorlage.h"
#include "Stundengrenze.h"

namespace exportoptionen {

const Optionstabelle<Planseitenoptionen>& planseitentabelle()
{
    using O = Planseitenoptionen;
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. `planStdProTag` has no row here because it comes from the school and not from a
    // preference.
    static const Optionstabelle<O> tabelle = {
        {praef::schulName, &O::schulName},
        {praef::htmlCSS, &O::mitCSS, QStringLiteral("Stylesheet „kavelo.css“ mit exportieren")},
        {praef::htmlMitSperrungen, &O::mitSperrungen, QStringLiteral("Sperrungen zeigen")},
        {praef::htmlMitInfos, &O::mitInfos, QStringLiteral("Kursinfos in den Plänen")},
        {praef::htmlMitTeam, &O::mitTeam, QStringLiteral("Alle Lehrer eines Teams in Klassenplänen")},
        {praef::htmlExportCodierung, &O::codierung, QStringLiteral("Kodierung:")}};
    return tabelle;
}

const Optionstabelle<Vertretungsseitenoptionen>& vertretungsseitentabelle()
{
    using O = Vertretungsseitenoptionen;
    // The row order decides the layout, since a check box ends the form before it. Passed to
    // `baue` without a form, this table gives a check box, a form holding only "Ersatzraumplan:",
    // three check boxes, then one form with the four number fields. Moving a row can therefore
    // split a form.
    static const Optionstabelle<O> tabelle = {
        {praef::schulName, &O::schulName},
        {praef::HTMLvMitTagesordner, &O::mitTagesordner, QStringLiteral("in einen Tagesordner mit Übersichtsseite")},
        {praef::HTMLvGemeinsam, &O::gemeinsam, QStringLiteral("Ersatzraumplan:")},
        {praef::HTMLvMitCSS, &O::mitCSS, QStringLiteral("Stylesheet „kavelo.css“ mit exportieren")},
        {praef::HTMLvNurVertreteneStunden, &O::nurVertreteneStunden, QStringLiteral("nur Stunden mit Vertretungslehrer")},
        {praef::HTMLvAutomatisch, &O::automatisch, QStringLiteral("Seite läuft von selbst (Infobildschirm)")},
        {praef::HTMLvMillisekunden, &O::millisekunden, QStringLiteral("Pause (ms):")},
        {praef::HTMLvPixel, &O::pixel, QStringLiteral("Schritt (Pixel):")},
        {praef::HTMLvMinuten, &O::minuten, QStringLiteral("neu laden nach (Minuten):")},
        {praef::HTMLvLeerzeilen, &O::leerzeilen, QStringLiteral("Leerzeilen oben und unten:")}};
    return tabelle;
}

const Optionstabelle<Kursexport::Wahl>& kurstabelle()
{
    static const Optionstabelle<Kursexport::Wahl> tabelle = {
        {praef::kursExportCodierung, &Kursexport::Wahl::kodierung, QStringLiteral("Kodierung:")}};
    return tabelle;
}

const Optionstabelle<Vertretungsexport::Wahl>& vertretungstabelle()
{
    using O = Vertretungsexport::Wahl;
    // The two date rows carry no label, so `baue` skips them, but they must stay for the reading
    // to fill `von` and `bis`.
    static const Optionstabelle<O> tabelle = {
        {praef::vertrExportCodierung, &O::kodierung, QStringLiteral("Kodierung:")},
        {praef::vertrExportVon, &O::von},
        {praef::vertrExportBis, &O::bis},
        {praef::vertrExpoMitFehlLe, &O::mitFehlLe, QStringLiteral("Fehlende Lehrer")},
        {praef::vertrExpoMitFehlKl, &O::mitFehlKl, QStringLiteral("Fehlende Klassen")},
        {praef::vertrExpoMitFehlRa, &O::mitFehlRa, QStringLiteral("Fehlende Räume")}};
    return tabelle;
}

Planseitenoptionen planseiten(const Schule& schule)
{
    Planseitenoptionen optionen = optionen::lies(planseitentabelle(), Einstellungen::instanz());
    // Has to follow the reading, which returns a whole new value.
    optionen.planStdProTag = stundengrenze::gezeigt(schule);
    return optionen;
}

Vertretungsseitenoptionen vertretungsseiten()
{
    return optionen::lies(vertretungsseitentabelle(), Einstellungen::instanz());
}

Kursexport::Wahl kurse()
{
    return optionen::lies(kurstabelle(), Einstellungen::instanz());
}

Vertretungsexport::Wahl vertretungen()
{
    // No row fills `istFerien`; its default answers false for every day until the caller sets a
    // calendar.
    return optionen::lies(vertretungstabelle(), Einstellungen::instanz());
}

QStringList farben()
{
    QStringList gespeichert;
    // Adds one entry per key, in the order of `htmlFarben`, even when a stored text is no valid
    // colour; sorting that out is left to `Stilvorlage::farben`.
    for (const TextSchluessel& s : praef::htmlFarben)
        gespeichert << Einstellungen::instanz().lies(s);
    return Stilvorlage::farben(gespeichert);
}

} // namespace exportoptionen
